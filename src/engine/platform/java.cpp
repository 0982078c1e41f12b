/*
 * Calls static Java methods through JNI and queues the messages that Java sends back. Nothing
 * works before JNI_OnLoad has stored the machine. An Exchange opens a frame of local references on
 * the current thread, and an Invocation extends it to one method call: it collects the arguments,
 * looks the method up and runs it. In the other direction, Receive puts texts into a locked inbox,
 * and DeliverMessages later hands them to the scenes on its caller's thread.
 */
#include "engine/platform/java.h"

#include <jni.h>

#include <mutex>

#include "engine/base/strings.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;
// Write alone makes four for a text: the array, the class, the charset's name and the string.
constexpr jint kMostLocalReferences = 32;
constexpr std::string_view kString = "Ljava/lang/String;";

// These belong to the process, not to an engine.
JavaVM* sMachine = nullptr;
// Guards sInbox, which Receive may fill on one thread while DeliverMessages empties it on another.
std::mutex sInboxLock;
std::vector<std::array<std::string, 3>> sInbox;  // node, message, argument

/// Null on a thread that Java does not know.
JNIEnv* FindEnv() {
    void* env = nullptr;
    return sMachine != nullptr && sMachine->GetEnv(&env, kJniVersion) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

/// The span of one exchange with Java. The game's thread never returns to the machine, so nothing else would free the
/// local references that are made in it.
class Exchange {
public:
    Exchange() : env(FindEnv()) {
        if (env == nullptr) throw Error("no Java machine runs this thread");
        if (env->PushLocalFrame(kMostLocalReferences) != JNI_OK) throw Error("the Java machine is out of memory");
    }
    // Local references made since the constructor die here, so an object must have become a
    // std::string or a global reference by now.
    ~Exchange() { env->PopLocalFrame(nullptr); }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// Turns a pending exception into an error.
    void Check(std::string_view what) const {
        jthrowable thrown = env->ExceptionOccurred();
        if (thrown == nullptr) return;
        // JNI allows hardly any call while an exception is pending, so this comes before the
        // lookup of toString.
        env->ExceptionClear();
        jmethodID toString = env->GetMethodID(env->GetObjectClass(thrown), "toString", "()Ljava/lang/String;");
        jobject reason = env->CallObjectMethod(thrown, toString);
        // toString may throw as well; its result is then null, which Read turns into an empty
        // reason.
        env->ExceptionClear();
        throw Error("{}: {}", what, Read(reason));
    }

    // JNI's own conversions use a modified UTF-8, which garbles emoji; String's use the real one.
    jobject Write(std::string_view text) const {
        const auto size = static_cast<jsize>(text.size());
        jbyteArray bytes = env->NewByteArray(size);
        Check("a text");
        env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
        jclass type = env->FindClass("java/lang/String");
        jmethodID make = env->GetMethodID(type, "<init>", "([BLjava/lang/String;)V");
        jobject string = env->NewObject(type, make, bytes, env->NewStringUTF("UTF-8"));
        Check("a text");
        return string;
    }

    std::string Read(jobject string) const {
        if (string == nullptr) return "";
        jmethodID getBytes = env->GetMethodID(env->GetObjectClass(string), "getBytes", "(Ljava/lang/String;)[B");
        const auto bytes = static_cast<jbyteArray>(env->CallObjectMethod(string, getBytes, env->NewStringUTF("UTF-8")));
        Check("a text");
        const jsize size = env->GetArrayLength(bytes);
        std::string text(static_cast<size_t>(size), '\0');
        env->GetByteArrayRegion(bytes, 0, size, reinterpret_cast<jbyte*>(text.data()));
        return text;
    }

    JNIEnv* const env;
};

// Runs on whichever thread Java calls from, so it only copies the three texts and leaves the
// scenes alone. A null text is stored as an empty one.
void Receive(JNIEnv* /*env*/, jclass /*sender*/, jstring node, jstring message, jstring argument) {
    Guard("a message from Java", [&] {
        const Exchange exchange;
        const std::scoped_lock hold(sInboxLock);
        sInbox.push_back({exchange.Read(node), exchange.Read(message), exchange.Read(argument)});
    });
}

}  // namespace

// The base class opens the frame before the first argument is written and closes it last. A
// reference that Run returns is good only while the Invocation lives, which is why CallString
// gives its own a name and reads the text before returning.
class JavaClass::Invocation : public Exchange {
public:
    Invocation(const JavaClass& owner, std::string_view method, Arguments arguments, std::string_view resultType)
        : mWhat(fmt::format("{}.{}", owner.mName, method)), mClass(static_cast<jclass>(owner.mClass.get())) {
        for (const JavaValue& argument : arguments) std::visit([this](auto value) { Add(value); }, argument);
        // The types follow the order of the arguments: true and a text for a void method give
        // (ZLjava/lang/String;)V.
        const std::string signature = fmt::format("({}){}", mTypes, resultType);
        mMethod = env->GetStaticMethodID(mClass, std::string(method).c_str(), signature.c_str());
        Check();
    }

    template <class Result>
    Result Run(Result (JNIEnv::*call)(jclass, jmethodID, const jvalue*)) const {
        if constexpr (std::is_void_v<Result>) {
            (env->*call)(mClass, mMethod, mValues.data());
            Check();
        } else {
            const Result result = (env->*call)(mClass, mMethod, mValues.data());
            Check();
            return result;
        }
    }

private:
    void Check() const { Exchange::Check(mWhat); }

    void Add(bool value) { Add("Z", {.z = value}); }
    void Add(int32_t value) { Add("I", {.i = value}); }
    void Add(int64_t value) { Add("J", {.j = value}); }
    void Add(std::string_view value) { Add(kString, {.l = Write(value)}); }
    void Add(std::nullptr_t) { Add(kString, {.l = nullptr}); }
    void Add(std::string_view type, jvalue value) {
        mTypes += type;
        mValues.push_back(value);
    }

    std::string mWhat;
    jclass mClass;
    jmethodID mMethod = nullptr;
    std::string mTypes;
    std::vector<jvalue> mValues;
};

bool JavaClass::HasMachine() {
    return sMachine != nullptr;
}

JavaClass::JavaClass(std::string_view name) : mName(name) {
    const Exchange exchange;
    // FindClass wants slashes: java.lang.System becomes java/lang/System.
    jclass found = exchange.env->FindClass(Replace(name, ".", "/").c_str());
    exchange.Check(name);
    // The local reference ends with the exchange, so a global one is kept. Copies of the JavaClass
    // share it, and it is deleted with the last of them if Java knows the thread.
    mClass = std::shared_ptr<void>(exchange.env->NewGlobalRef(found), [](jobject reference) {
        if (JNIEnv* env = FindEnv()) env->DeleteGlobalRef(reference);
    });
}

void JavaClass::Call(std::string_view method, Arguments arguments) const {
    Invocation(*this, method, arguments, "V").Run(&JNIEnv::CallStaticVoidMethodA);
}

bool JavaClass::CallBool(std::string_view method, Arguments arguments) const {
    return Invocation(*this, method, arguments, "Z").Run(&JNIEnv::CallStaticBooleanMethodA) != JNI_FALSE;
}

std::string JavaClass::CallString(std::string_view method, Arguments arguments) const {
    const Invocation call(*this, method, arguments, kString);
    return call.Read(call.Run(&JNIEnv::CallStaticObjectMethodA));
}

void JavaClass::AcceptMessages(std::string_view method) const {
    const Exchange exchange;
    std::string name(method), signature = fmt::format("({0}{0}{0})V", kString);
    const JNINativeMethod native{name.data(), signature.data(), reinterpret_cast<void*>(&Receive)};
    exchange.env->RegisterNatives(static_cast<jclass>(mClass.get()), &native, 1);
    exchange.Check(mName);
}

void JavaClass::DeliverMessages() {
    std::unique_lock hold(sInboxLock);
    const auto messages = std::exchange(sInbox, {});
    // Sending goes on without the lock: a node may call Java, which may call Receive on this same
    // thread, and a std::mutex cannot be locked twice. What arrives meanwhile waits for the next
    // delivery.
    hold.unlock();
    for (const auto& [node, message, argument] : messages) Scenes::Send(node, message, argument);
}

}  // namespace engine

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    engine::sMachine = machine;
    return engine::kJniVersion;
}
