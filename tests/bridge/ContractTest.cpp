/*
 * Compares the service's live introspection with the interface file in the source tree, and checks
 * the factory's constant properties. Members reduces introspection XML to a set of one-line
 * signatures, so the two sides compare without regard to order or formatting. The document
 * interface must appear in the file by name only, and it is removed before the comparison.
 */
#include "BridgeHarness.h"
#include "XmlTags.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The members of introspection data, one line each, for the interfaces outside
// org.freedesktop.DBus: "I", "I.Method(in)->(out)", "I.Property type access emits:E".
std::set<std::string> Members(const std::string& xml)
{
    const CXmlRead read = ReadXmlTags(xml);
    EXPECT_EQ(read.m_strError, "") << "not well-formed XML:\n" << xml;
    std::set<std::string> members;
    std::string iface, member, in, out, emits;
    for (CXmlTag tag : read.m_arrTags) {
        auto& a = tag.m_attributes;
        if (tag.m_strName == "interface" && tag.m_bOpens) {
            // Standard interfaces give an empty iface, which makes every tag be skipped until the
            // next interface opens.
            iface = a["name"].rfind("org.freedesktop.DBus.", 0) == 0 ? "" : a["name"];
            if (!iface.empty())
                members.insert(iface);
            continue;
        }
        if (iface.empty())
            continue;
        const bool isCall = tag.m_strName == "method" || tag.m_strName == "signal";
        if (isCall && tag.m_bOpens)
            member = iface + "." + a["name"], in.clear(), out.clear();
        if (tag.m_strName == "property" && tag.m_bOpens)
            member = iface + "." + a["name"] + " " + a["type"] + " " + a["access"], emits = "true";
        if (tag.m_strName == "arg" && tag.m_bOpens)
            (a["direction"] == "out" ? out : in) += a["type"];
        if (tag.m_strName == "annotation" && a["name"] == "org.freedesktop.DBus.Property.EmitsChangedSignal")
            emits = a["value"];
        // The line is written at the closing tag, so the args and annotations inside it have
        // already been read.
        if (isCall && !tag.m_bOpens)
            members.insert(member + "(" + in + ")->(" + out + ")");
        if (tag.m_strName == "property" && !tag.m_bOpens)
            members.insert(member + " emits:" + emits);
    }
    return members;
}

std::string ContractXml()
{
    return ReadFileBytes(SourceDir() + "/res/dbus/com.ksv.TavixMsg.xml");
}

}  // namespace

TEST(BridgeContract, LiveIntrospectionMatchesTheInterfaceFile)
{
    CClient client;
    const std::string instance = client.CreateInstance();
    // The factory and an instance carry different interfaces, so the live set is the union of
    // both.
    std::set<std::string> live = Members(client.Introspect("/com/ksv/TavixMsg/TXEXPORT"));
    live.merge(Members(client.Introspect(instance)));
    client.Release(instance);

    std::set<std::string> described = Members(ContractXml());
    // erase returns the number removed, so 1 means the file names the document interface.
    ASSERT_EQ(described.erase("com.ksv.TavixMsg.Document"), 1u) << "the document class is named";
    for (const std::string& line : described)
        EXPECT_NE(line.rfind("com.ksv.TavixMsg.Document.", 0), 0u) << "the document class has no members";
    EXPECT_EQ(live, described);
    EXPECT_EQ(live.count("com.ksv.TavixMsg.TXExport.szDataFile s readwrite emits:false"), 1u);
    EXPECT_EQ(live.count("com.ksv.TavixMsg.ClassFactory.CreateInstance()->(o)"), 1u);
}

TEST(BridgeContract, TheInterfaceFileIsWellFormedXml)
{
    const CXmlRead read = ReadXmlTags(ContractXml());
    EXPECT_EQ(read.m_strError, "");
    ASSERT_FALSE(read.m_arrTags.empty());
    EXPECT_EQ(read.m_arrTags.front().m_strName, "node");
    // The parser itself must refuse a comment holding "--", so its verdict on the file above means
    // something.
    EXPECT_NE(ReadXmlTags("<node><!-- tavix2 --convert --></node>").m_strError, "")
        << "the parser refuses a comment holding \"--\", as XML does";
}

TEST(BridgeContract, TheFactoryConstantsReadBack)
{
    CClient client;
    auto factory = client.Proxy("/com/ksv/TavixMsg/TXEXPORT");
    auto read = [&](const char* name) {
        return factory->getProperty(name).onInterface("com.ksv.TavixMsg.ClassFactory");
    };
    EXPECT_EQ(read("ProgID").get<std::string>(), "TXEXPORT");
    EXPECT_EQ(read("CLSID").get<std::string>(), "{FD66F019-E4CF-11D1-9806-008048EEEDE4}");
    EXPECT_EQ(read("IID").get<std::string>(), "{FD66F018-E4CF-11D1-9806-008048EEEDE4}");
    const auto ids = read("DispIds").get<std::map<std::string, int32_t>>();
    EXPECT_EQ(ids, (std::map<std::string, int32_t>{{"szDataFile", 1}, {"szExportFile", 2}, {"Export", 3}}));
    // A write to ProgID must come back as the standard PropertyReadOnly error.
    EXPECT_EQ(ErrorOf([&] { factory->setProperty("ProgID").onInterface("com.ksv.TavixMsg.ClassFactory").toValue(std::string("X")); })
                  .m_strName,
              "org.freedesktop.DBus.Error.PropertyReadOnly");
}
