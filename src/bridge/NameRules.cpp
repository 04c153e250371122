/*
 * Two checks that return an InvalidArgs message naming the property, or an empty string when the
 * value passes.
 */
#include "bridge/NameRules.h"

#include <climits>

std::string StoredNameProblem(const char* property, const std::string& value)
{
    // A value of exactly PATH_MAX bytes is refused, since with its NUL it would not fit.
    if (value.size() >= PATH_MAX)
        return std::string(property) + " is too long: " + std::to_string(value.size()) + " bytes, at most " +
               std::to_string(PATH_MAX - 1);
    if (value.find('\0') != std::string::npos)
        return std::string(property) + " holds a NUL character";
    return {};
}

std::string ExportNameProblem(const char* property, const std::string& value)
{
    if (value.empty())
        return std::string(property) + " is empty";
    if (value[0] != '/')
        return std::string(property) + " is not an absolute path: " + value;
    return {};
}
