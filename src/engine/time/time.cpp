#include "engine/time/time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float realDelta) {
    // After a stall the game loses time rather than spending ever longer frames catching up.
    constexpr float kMaxGameFrame = 0.25f;
    mRealDelta = realDelta;
    mDelta = std::min(realDelta, kMaxGameFrame) * mScale;
    mRealNow += mRealDelta;
    mNow += mDelta;
    mUnstepped += mDelta;
    ++mFrameCount;
}

bool Time::NextFixedStep() {
    mInFixedStep = mUnstepped + kTimeTolerance >= kFixedStep;
    if (mInFixedStep) mUnstepped = std::max(mUnstepped - kFixedStep, 0.0);
    return mInFixedStep;
}

}  // namespace engine
