#include "BridgeHarness.h"

#include "support/TempConfig.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace {

// The members of introspection data, one line each, for the interfaces outside
// org.freedesktop.DBus: "I", "I.Method(in)->(out)", "I.Property type access emits".
std::set<std::string> Members(std::string xml)
{
    xml = std::regex_replace(xml, std::regex("<!--[\\s\\S]*?-->"), "");
    const std::regex tag("<(/?)([A-Za-z]+)([^>]*?)/?>");
    const std::regex attribute("([a-z]+)=\"([^\"]*)\"");
    std::set<std::string> members;
    std::string iface, member, in, out, property;
    std::map<std::string, std::string> propertyLine;
    for (auto t = std::sregex_iterator(xml.begin(), xml.end(), tag); t != std::sregex_iterator(); ++t) {
        const std::string attrs = (*t)[3];
        std::map<std::string, std::string> a;
        for (auto m = std::sregex_iterator(attrs.begin(), attrs.end(), attribute); m != std::sregex_iterator(); ++m)
            a[(*m)[1]] = (*m)[2];
        const std::string name = (*t)[2];
        const bool closing = (*t)[1] == "/";
        const bool selfClosing = (*t).str().ends_with("/>");
        if (name == "interface" && !closing) {
            iface = a["name"].rfind("org.freedesktop.DBus.", 0) == 0 ? "" : a["name"];
            if (!iface.empty())
                members.insert(iface);
        } else if (iface.empty()) {
            continue;
        } else if ((name == "method" || name == "signal") && !closing) {
            member = iface + "." + a["name"], in.clear(), out.clear();
            if (selfClosing)
                members.insert(member + "(" + in + ")->(" + out + ")");
        } else if ((name == "method" || name == "signal") && closing) {
            members.insert(member + "(" + in + ")->(" + out + ")");
        } else if (name == "arg") {
            (a["direction"] == "out" ? out : in) += a["type"];
        } else if (name == "property" && !closing) {
            property = iface + "." + a["name"] + " " + a["type"] + " " + a["access"];
            propertyLine[property] = "";
            if (selfClosing)
                members.insert(property + " emits:true");
        } else if (name == "annotation" && !property.empty() &&
                   a["name"] == "org.freedesktop.DBus.Property.EmitsChangedSignal") {
            propertyLine[property] = a["value"];
        } else if (name == "property" && closing) {
            members.insert(property + " emits:" + (propertyLine[property].empty() ? "true" : propertyLine[property]));
            property.clear();
        }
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
