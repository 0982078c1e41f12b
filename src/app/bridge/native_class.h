#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/platform/java.h"

namespace app {

/// A class of the Java app around the game, as the phone's bridge calls it: no call raises. On a phone any call into
/// Java may fail (a class or method that is missing, an exception thrown on the other side). A failure is logged as an
/// error that names the method, once while that method keeps failing, and the game goes on as on a phone without
/// that service: a call that only sends is dropped, and a question gets the answer that means none.
class NativeClass {
public:
    using Arguments = JavaClass::Arguments;

    /// How the error line of a failed call begins; the Java error follows.
    static constexpr std::string_view kFailed = "A Java call failed, and the game goes on without it: ";

    /// `name` has dots: "com.mervox.UBridge". A class that cannot be found is logged, and every call of it fails.
    explicit NativeClass(std::string_view name);

    /// Returns whether Java took the call.
    bool Call(std::string_view method, Arguments arguments = {}) const;
    /// For the one call whose caller must hear of a failure: it raises the error, and logs nothing itself.
    void CallOrRaise(std::string_view method, Arguments arguments = {}) const;
    /// False when the call fails.
    bool CallBool(std::string_view method, Arguments arguments = {}) const;
    /// The empty text when the call fails.
    std::string CallString(std::string_view method, Arguments arguments = {}) const;

    /// Implements the class's native method that brings the native layer's messages (JavaClass::AcceptMessages).
    /// Returns whether it could.
    bool AcceptMessages(std::string_view method) const;

private:
    /// Raises an error when the class is missing.
    const JavaClass& Class(std::string_view method) const;
    /// Whether `work` ran to its end; `Try` for a call without a result.
    bool Reaches(std::string_view method, const std::function<void(const JavaClass&)>& work) const;
    template <class Result, class Work>
    std::optional<Result> Try(std::string_view method, Work&& work) const;

    std::string mName;
    std::optional<JavaClass> mClass;
    mutable std::set<std::string, std::less<>> mFailing;  // methods whose last call failed
};

/// Calls a static method, without arguments or a result, of a class of the app around the game, past the bridge. The
/// desktop has no such app, so there it only logs the call. Like any call through a `NativeClass`, it never raises.
void CallActivity(std::string_view className, std::string_view method);

}  // namespace app
