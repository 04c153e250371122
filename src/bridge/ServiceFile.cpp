#include "bridge/ServiceFile.h"

#include "bridge/Contract.h"
#include "platform/OutputFile.h"
#include "platform/UserDirs.h"

#include <cerrno>
#include <filesystem>

namespace {

// The bus reads Exec in two steps: the file's own escapes (\\, \n, \r, \t, \s), then
// a shell-like split in which a backslash inside double quotes keeps the next '"' or
// '\'. Quoting for the second step and escaping the result for the first lets any
// path through.
std::string ExecValue(const std::string& program)
{
    std::string quoted = "\"";
    for (char c : program) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    std::string value;
    for (char c : quoted) {
        if (c == '\\')
            value += "\\\\";
        else if (c == '\n')
            value += "\\n";
        else if (c == '\r')
            value += "\\r";
        else
            value += c;
    }
    return value;
}

// The bus ignores a service file that is not UTF-8.
bool IsUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3
                                                : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size() || (length == 2 && lead < 0xC2))
            return false;
        uint32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

std::string ServiceFileText(const std::string& program)
{
    return std::string("[D-BUS Service]\nName=") + tavixmsg::kBusName + "\nExec=" + ExecValue(program) +
           " --embedding\n";
}

std::string UserServiceFilePath()
{
    return GetDataHome() + "/dbus-1/services/" + tavixmsg::kBusName + ".service";
}

std::string InstalledServiceFilePath(const std::string& programDir)
{
    if (programDir.empty())
        return {};
    const std::filesystem::path file =
        (std::filesystem::path(programDir) / TAVIXMSG_SERVICES_FROM_BIN / (std::string(tavixmsg::kBusName) + ".service"))
            .lexically_normal();
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec) ? file.string() : std::string();
}

int WriteServiceFile(const std::string& path, const std::string& program)
{
    if (!IsUtf8(program))
        return EILSEQ;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (ec)
        return ec.value();
    return ReplaceFile(path, ServiceFileText(program), 0644);
}
