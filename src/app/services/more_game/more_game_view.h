#pragma once

#include "app/services/more_game/more_game_group.h"

namespace app {

/// The tile that plays an advert. Its node has a `Button` and the children "VideoPlayer", "Title" and "Description".
class MoreGameView : public Component {
public:
    static inline Global<Ref<MoreGameView>> sLastMoreGameView;
    static inline Global<Event<const MoreGameGroup&>> onDisplay, onClick;

    Ref<MoreGameGroup> moreGameGroup() const { return mMoreGameGroup; }
    /// Counts and reports the display, and starts the video.
    void SetMoreGameGroup(MoreGameGroup& group);

private:
    void OnCreate() override { sLastMoreGameView = this; }
    void OnDestroy() override;

    void SetText(std::string_view nodeName, const std::string& text);
    void PlayVideo();
    void OnClick();

    Ref<MoreGameGroup> mMoreGameGroup;
};

}  // namespace app
