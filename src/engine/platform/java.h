#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// An argument of a Java method: a boolean, an int, a long, a String, or the null String.
using JavaValue = std::variant<bool, int32_t, int64_t, std::string_view, std::nullptr_t>;

/// A class of the Java app around the game, whose static methods are called from the game's thread. The arguments'
/// types choose the method. Texts are UTF-8. A missing class or method, or an exception, raises an error.
///
/// No virtual machine is linked: the one that loads the game as a library introduces itself through `JNI_OnLoad`.
class JavaClass {
public:
    using Arguments = std::initializer_list<JavaValue>;

    static bool HasMachine();

    /// `name` has dots: "java.lang.System".
    explicit JavaClass(std::string_view name);

    void Call(std::string_view method, Arguments arguments = {}) const;
    bool CallBool(std::string_view method, Arguments arguments = {}) const;
    /// A null result is the empty text.
    std::string CallString(std::string_view method, Arguments arguments = {}) const;

    /// Implements the class's `static native void method(String node, String message, String argument)`, which any
    /// thread may call.
    void AcceptMessages(std::string_view method) const;
    /// Sends what has come that way to the nodes that it names, in order.
    static void DeliverMessages();

private:
    class Invocation;

    std::string mName;
    std::shared_ptr<void> mClass;  // a global reference
};

}  // namespace engine
