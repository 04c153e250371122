/*
 * Rethrows the exception being handled to name it: out of memory, its own message, or an
 * unexpected failure.
 */
#include "shell/EscapedError.h"

#include <exception>
#include <new>

std::string EscapedErrorText()
{
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "Not Enough Memory";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unexpected failure";
    }
}
