#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"

namespace app {

class LiteFSM;

/// One state of a `LiteFSM`. Give it callbacks, or derive from it.
class LiteFSMState {
public:
    using Hook = Callback<LiteFSMState&>;
    /// The name of no state.
    static constexpr std::string_view kNone = "None";

    std::string Name{kNone};
    std::string LastState{kNone};  ///< the one that the machine came from
    float TickTime = 0;            ///< seconds since it was entered
    float DeltaTime = 0;
    int LoopTimes = 0;  ///< updates since it was entered
    Ref<LiteFSM> Performer;
    Hook OnUpdate, OnEnter, OnExit;

    virtual ~LiteFSMState() = default;
    virtual void OnNotifyUpdate();
    virtual void OnNotifyEnter();
    virtual void OnNotifyExit() { OnExit(*this); }
};

/// A small machine of named states, with named parameters for them to share. Its owner calls `Update`.
class LiteFSM : public Referable {
public:
    using Hook = LiteFSMState::Hook;

    /// While it is set, requests for a change are ignored.
    bool StateLocked = false;

    /// A name that is taken raises an error.
    LiteFSMState& Add(const std::string& name, std::shared_ptr<LiteFSMState> state);
    LiteFSMState& Add(const std::string& name, Hook onEnter, Hook onUpdate, Hook onExit);
    /// Forgets the states, without an exit; the parameters stay.
    void Clear();

    /// Null before the first change, and after a change to "None".
    LiteFSMState* CurState() const { return mCurState.get(); }
    /// The next `Update` makes the change; asking for the current state withdraws it. "None" leaves at once.
    void SetNextState(std::string_view name);
    /// Makes a requested change, or else updates the current state. An unknown name is logged and changes nothing.
    void Update(float deltaTime);

    // Each type has names of its own. A setter returns the value.
    using Key = const std::string&;
    int SetIntParam(Key name, int value) { return mInts[name] = value; }
    int64_t SetLongParam(Key name, int64_t value) { return mLongs[name] = value; }
    float SetFloatParam(Key name, float value) { return mFloats[name] = value; }
    bool SetBoolParam(Key name, bool value) { return mBools[name] = value; }
    std::string SetStringParam(Key name, std::string value) { return mStrings[name] = std::move(value); }
    Vec3 SetVec3Param(Key name, Vec3 value) { return mVectors[name] = value; }
    Ref<Node> SetGameObjParam(Key name, Ref<Node> value) { return mNodes[name] = value; }

    int GetIntParam(Key name, int fallback) const { return Find(mInts, name, fallback); }
    int64_t GetLongParam(Key name, int64_t fallback) const { return Find(mLongs, name, fallback); }
    float GetFloatParam(Key name, float fallback) const { return Find(mFloats, name, fallback); }
    bool GetBoolParam(Key name, bool fallback) const { return Find(mBools, name, fallback); }
    std::string GetStringParam(Key name, const std::string& fallback) const { return Find(mStrings, name, fallback); }
    Vec3 GetVec3Param(Key name, Vec3 fallback = kZero) const { return Find(mVectors, name, fallback); }
    Ref<Node> GetGameObjParam(Key name, Ref<Node> fallback = nullptr) const { return Find(mNodes, name, fallback); }

private:
    template <class T>
    using ByName = std::map<std::string, T>;

    template <class T>
    static T Find(const ByName<T>& values, Key name, const T& fallback) {
        const auto found = values.find(name);
        return found != values.end() ? found->second : fallback;
    }
    void ChangeState();

    // Shared, so that a state outlives a `Clear` from one of its own callbacks.
    ByName<std::shared_ptr<LiteFSMState>> mStates;
    std::shared_ptr<LiteFSMState> mCurState;
    std::string mNextState{LiteFSMState::kNone};

    ByName<int> mInts;
    ByName<int64_t> mLongs;
    ByName<float> mFloats;
    ByName<bool> mBools;
    ByName<std::string> mStrings;
    ByName<Vec3> mVectors;
    ByName<Ref<Node>> mNodes;
};

}  // namespace app
