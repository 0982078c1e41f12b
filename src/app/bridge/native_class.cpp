#include "app/bridge/native_class.h"

#include <map>

#include "engine/base/service.h"

namespace app {

NativeClass::NativeClass(std::string_view name) : mName(name) {
    try {
        mClass.emplace(name);
    } catch (const std::exception& error) {
        Log::Error("The Java class {} is missing, so none of its services is there: {}", name, error.what());
    }
}

const JavaClass& NativeClass::Class(std::string_view method) const {
    if (!mClass) throw Error("{}.{}: the class is missing", mName, method);
    return *mClass;
}

template <class Result, class Work>
std::optional<Result> NativeClass::Try(std::string_view method, Work&& work) const {
    const auto failing = mFailing.find(method);
    try {
        Result result = work(Class(method));
        if (failing != mFailing.end()) {
            Log::Info("{}.{} answers again", mName, method);
            mFailing.erase(failing);
        }
        return result;
    } catch (const std::exception& error) {
        // A method that keeps failing is told of once, and again only after it has worked in between.
        if (failing == mFailing.end()) {
            Log::Error("{}{}", kFailed, error.what());
            mFailing.emplace(method);
        }
        return std::nullopt;
    }
}

bool NativeClass::Reaches(std::string_view method, const std::function<void(const JavaClass&)>& work) const {
    return Try<bool>(method,
                     [&](const JavaClass& java) {
                         work(java);
                         return true;
                     })
        .has_value();
}

bool NativeClass::Call(std::string_view method, Arguments arguments) const {
    return Reaches(method, [&](const JavaClass& java) { java.Call(method, arguments); });
}

void NativeClass::CallOrRaise(std::string_view method, Arguments arguments) const {
    Class(method).Call(method, arguments);
}

bool NativeClass::CallBool(std::string_view method, Arguments arguments) const {
    return Try<bool>(method, [&](const JavaClass& java) { return java.CallBool(method, arguments); }).value_or(false);
}

std::string NativeClass::CallString(std::string_view method, Arguments arguments) const {
    return Try<std::string>(method, [&](const JavaClass& java) { return java.CallString(method, arguments); })
        .value_or("");
}

bool NativeClass::AcceptMessages(std::string_view method) const {
    return Reaches(method, [&](const JavaClass& java) { java.AcceptMessages(method); });
}

namespace {

/// One for each class, so that a call that keeps failing is told of once. They belong to the running app, as the
/// bridge's own classes do: an app opened again hears of a failure again.
struct ActivityClasses {
    std::map<std::string, NativeClass, std::less<>> classes;
};

}  // namespace

void CallActivity(std::string_view className, std::string_view method) {
    Log::Info("Native call: {}.{}", className, method);
    if (!JavaClass::HasMachine()) return;
    Service<ActivityClasses>().classes.try_emplace(std::string(className), className).first->second.Call(method);
}

}  // namespace app
