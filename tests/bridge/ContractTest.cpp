#include "BridgeHarness.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

struct CTag {
    std::string m_strName;
    bool m_bOpens = false;   // <x ...> or <x .../>
    bool m_bCloses = false;  // </x> or <x .../>
    std::map<std::string, std::string> m_attributes;
};

// The element tags of XML text, comments left out.
std::vector<CTag> Tags(const std::string& xml)
{
    const std::string text = std::regex_replace(xml, std::regex("<!--[\\s\\S]*?-->"), "");
    const std::regex tag("<(/?)([A-Za-z]+)([^>]*?)(/?)>");
    const std::regex attribute("([a-z]+)=\"([^\"]*)\"");
    std::vector<CTag> tags;
    for (auto t = std::sregex_iterator(text.begin(), text.end(), tag); t != std::sregex_iterator(); ++t) {
        CTag parsed{(*t)[2], (*t)[1] != "/", (*t)[1] == "/" || (*t)[4] == "/", {}};
        const std::string attrs = (*t)[3];
        for (auto a = std::sregex_iterator(attrs.begin(), attrs.end(), attribute); a != std::sregex_iterator(); ++a)
            parsed.m_attributes[(*a)[1]] = (*a)[2];
        tags.push_back(std::move(parsed));
    }
    return tags;
}

// The members of introspection data, one line each, for the interfaces outside
// org.freedesktop.DBus: "I", "I.Method(in)->(out)", "I.Property type access emits:E".
std::set<std::string> Members(const std::string& xml)
{
    std::set<std::string> members;
    std::string iface, member, in, out, emits;
    for (CTag& tag : Tags(xml)) {
        auto& a = tag.m_attributes;
        if (tag.m_strName == "interface" && tag.m_bOpens) {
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
        if (tag.m_strName == "arg")
            (a["direction"] == "out" ? out : in) += a["type"];
        if (tag.m_strName == "annotation" && a["name"] == "org.freedesktop.DBus.Property.EmitsChangedSignal")
            emits = a["value"];
        if (isCall && tag.m_bCloses)
            members.insert(member + "(" + in + ")->(" + out + ")");
        if (tag.m_strName == "property" && tag.m_bCloses)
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
    std::set<std::string> live = Members(client.Introspect("/com/ksv/TavixMsg/TXEXPORT"));
    live.merge(Members(client.Introspect(instance)));
    client.Release(instance);

    std::set<std::string> described = Members(ContractXml());
    ASSERT_EQ(described.erase("com.ksv.TavixMsg.Document"), 1u) << "the document class is named";
    for (const std::string& line : described)
        EXPECT_NE(line.rfind("com.ksv.TavixMsg.Document.", 0), 0u) << "the document class has no members";
    EXPECT_EQ(live, described);
    EXPECT_EQ(live.count("com.ksv.TavixMsg.TXExport.szDataFile s readwrite emits:false"), 1u);
    EXPECT_EQ(live.count("com.ksv.TavixMsg.ClassFactory.CreateInstance()->(o)"), 1u);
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
    EXPECT_EQ(ErrorOf([&] { factory->setProperty("ProgID").onInterface("com.ksv.TavixMsg.ClassFactory").toValue(std::string("X")); })
                  .m_strName,
              "org.freedesktop.DBus.Error.PropertyReadOnly");
}
