/*
 * Runs expat over a whole string in one call and records each start and end tag in document order
 * into a CXmlRead, adding a line-numbered message when parsing fails.
 */
#include "XmlTags.h"

#include <expat.h>

#include <memory>

namespace {

void OnStart(void* data, const XML_Char* name, const XML_Char** attributes)
{
    CXmlTag tag{name, true, {}};
    // Expat passes attributes as a null-ended array of name, value pairs.
    for (const XML_Char** a = attributes; a[0] && a[1]; a += 2)
        tag.m_attributes[a[0]] = a[1];
    static_cast<CXmlRead*>(data)->m_arrTags.push_back(std::move(tag));
}

void OnEnd(void* data, const XML_Char* name)
{
    static_cast<CXmlRead*>(data)->m_arrTags.push_back({name, false, {}});
}

}  // namespace

// Expat reads no external DTD unless asked to, so the DOCTYPE's address is not fetched.
CXmlRead ReadXmlTags(const std::string& xml)
{
    CXmlRead read;
    const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate(nullptr), XML_ParserFree);
    XML_SetUserData(parser.get(), &read);
    XML_SetElementHandler(parser.get(), OnStart, OnEnd);
    // XML_TRUE marks the single chunk as the whole document, so an element left unclosed is
    // reported too.
    if (XML_Parse(parser.get(), xml.data(), static_cast<int>(xml.size()), XML_TRUE) == XML_STATUS_ERROR)
        read.m_strError = "line " + std::to_string(XML_GetCurrentLineNumber(parser.get())) + ": " +
                          XML_ErrorString(XML_GetErrorCode(parser.get()));
    return read;
}
