#pragma once
#include "bridge/Contract.h"

#include <sdbus-c++/Error.h>

#include <exception>

namespace tavixmsg {

// Runs the body of a bus handler. The bus library passes only its own errors back to
// the caller, so anything else thrown becomes a Failed answer here instead of
// unwinding through it.
template <typename Body>
auto Guarded(Body&& body) -> decltype(body())
{
    try {
        return body();
    } catch (const sdbus::Error&) {
        throw;
    } catch (const std::exception& e) {
        throw sdbus::Error(kErrorFailed, e.what());
    } catch (...) {
        throw sdbus::Error(kErrorFailed, "Unexpected failure");
    }
}

}  // namespace tavixmsg
