#pragma once
#include <map>
#include <string>
#include <vector>

// One element boundary of an XML document: an opening tag with its attributes, or the
// closing one (an empty element gives both).
struct CXmlTag {
    std::string m_strName;
    bool m_bOpens = false;
    std::map<std::string, std::string> m_attributes;
};

// What expat read from a document: its tags in order, and "" or why it is not
// well-formed XML ("line N: reason").
struct CXmlRead {
    std::vector<CXmlTag> m_arrTags;
    std::string m_strError;
};
CXmlRead ReadXmlTags(const std::string& xml);
