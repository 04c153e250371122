/*
 * Checks that tavixmsg::Guarded passes a callable's result through, lets an sdbus::Error out under
 * its own name, and turns any other exception, standard or not, into
 * org.freedesktop.DBus.Error.Failed.
 */
#include "bridge/HandlerGuard.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

TEST(BridgeHandlerGuard, OnlyBusErrorsLeaveAHandler)
{
    EXPECT_EQ(tavixmsg::Guarded([] { return 7; }), 7);
    const struct {
        std::function<void()> m_throw;
        std::string m_strName;
    } cases[] = {
        {[] { throw sdbus::Error("org.freedesktop.DBus.Error.AccessDenied", "no"); },
         "org.freedesktop.DBus.Error.AccessDenied"},
        {[] { throw std::runtime_error("disk on fire"); }, "org.freedesktop.DBus.Error.Failed"},
        {[] { throw std::bad_alloc(); }, "org.freedesktop.DBus.Error.Failed"},
        {[] { throw 42; }, "org.freedesktop.DBus.Error.Failed"},
    };
    for (const auto& c : cases) {
        try {
            tavixmsg::Guarded(c.m_throw);
            // Reached only if Guarded returned normally, while every case is meant to leave it by
            // a D-Bus error.
            ADD_FAILURE() << "nothing thrown";
        } catch (const sdbus::Error& e) {
            EXPECT_EQ(e.getName(), c.m_strName);
        }
    }
}
