/*
 * Keeps one stored flag per lesson. The getters read the flags, and the setters all go through
 * `Finish`, which tracks the matching guide step and then stores the flag.
 */
#pragma once

#include "app/state/game_manager.h"
#include "core/util/helpers.h"
#include "engine/store/prefs_store.h"

namespace app {

/// Which of the three lessons (side weapon, top weapon's skill, traps) the player has done.
class TutorialHelper : public Helpers {
public:
    static bool GetLRState() { return PrefsStore::GetFlag(kSideKey); }
    static bool GetTState() { return PrefsStore::GetFlag(kSkillKey); }
    static bool GetTrapState() { return PrefsStore::GetFlag(kTrapKey); }
    static void SetLRState() { Finish(kSideKey, Step::approachAttack); }
    static void SetTState() { Finish(kSkillKey, Step::skillAttack); }
    static void SetTrapState() { Finish(kTrapKey, Step::trap); }

private:
    using Step = GameManager::eTrackGuideType;

    static constexpr std::string_view kSideKey = "Tutorial_LR1";
    static constexpr std::string_view kSkillKey = "Tutorial_T1";
    static constexpr std::string_view kTrapKey = "Tutorial_Trap";

    // Does not look at the flag first, so finishing a lesson twice also calls `TrackGuide` twice;
    // a caller that wants it once must ask the getter.
    static void Finish(std::string_view key, Step step) {
        GameManager::getInstance().TrackGuide(step);
        PrefsStore::SetFlag(key, true);
    }
};

}  // namespace app
