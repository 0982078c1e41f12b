#include "playtest/phone/java_machine.h"

#include <jni.h>

#include <string>
#include <vector>

#include "engine/base/error.h"

namespace {

engine::JavaClass StartMachine() {
    // The machine checks every JNI call, and leaves no files behind.
    std::string texts[] = {"-Djava.class.path=" STAND_IN_CLASSES,
                           "-Xcheck:jni",
                           "-Xint",
                           "-Xmx32m",
                           "-XX:+UseSerialGC",
                           "-XX:-UsePerfData",
                           "-XX:+DisplayVMOutputToStderr"};
    // These entries point into the strings of `texts`, which must stay alive and unmoved until the
    // machine has been created.
    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({.optionString = text.data()});
    JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* env = nullptr;
    if (JNI_CreateJavaVM(&machine, &env, &arguments) != JNI_OK) throw engine::Error("the Java machine did not start");
    // Java calls this when it loads a native library. Nothing is loaded that way here, so it is
    // called by hand.
    JNI_OnLoad(machine, nullptr);
    return engine::JavaClass("com.mervox.StandIn");
}

}  // namespace

const engine::JavaClass& StandIn() {
    // Runs StartMachine once, even if several threads come at the same time. If it throws, the
    // next call tries again.
    static const engine::JavaClass standIn = StartMachine();
    return standIn;
}
