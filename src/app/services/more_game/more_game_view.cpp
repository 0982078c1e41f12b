/*
 * Fills a tile with a group's advert, loops its video and passes taps on. SetMoreGameGroup has to
 * run before a tap or the video can work, since both read the group. The group is Displaying while
 * the tile lives and becomes Free when it is destroyed.
 */
#include "app/services/more_game/more_game_view.h"

#include "engine/platform/browser.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/video/video_player.h"

namespace app {

void MoreGameView::SetMoreGameGroup(MoreGameGroup& group) {
    mMoreGameGroup = group;
    // Leaving Completed keeps the manager from offering this group again while it is on screen.
    group.state = MoreGameState::Displaying;
    group.SetPlayTimes(SaturatingAdd(group.playTimes(), 1));
    (*onDisplay)(group);
    Get<Button>()->onClick.Add(*this, [this] { OnClick(); });
    SetText("Description", group.material.description);
    SetText("Title", group.material.title);
    PlayVideo();
}

void MoreGameView::SetText(std::string_view nodeName, const std::string& text) {
    const Ref<Node> node = GetNode().FindChild(nodeName);
    // A template without this child, or whose child has no Text, just goes without the words.
    if (const Ref<Text> label = node ? node->Get<Text>() : nullptr) label->SetText(text);
}

void MoreGameView::PlayVideo() {
    // Unlike the texts, this child and its RawImage and VideoPlayer are required.
    const Node& window = *GetNode().FindChild("VideoPlayer");
    RawImage& image = *window.Get<RawImage>();
    // A frame that has no size yet would ask for an empty texture; 300 by 0 becomes 300 by 1.
    const auto picture = RenderTexture::Temporary(glm::max(Vec2i(image.Frame().Size()), 1));
    image.texture = picture;
    image.color = kWhite;
    VideoPlayer& player = *window.Get<VideoPlayer>();
    player.loop = true;
    player.Play(mMoreGameGroup->material.videoFilePath, picture);
}

void MoreGameView::OnClick() {
    OpenInBrowser(mMoreGameGroup->material.url);
    (*onClick)(*mMoreGameGroup);
}

void MoreGameView::OnDestroy() {
    sLastMoreGameView = nullptr;
    // A view destroyed before it was given a group has nothing to release.
    if (mMoreGameGroup) mMoreGameGroup->state = MoreGameState::Free;
}

}  // namespace app
