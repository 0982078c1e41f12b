#pragma once

#include "core/sound/sample_sound_2d.h"
#include "core/sound/sound_2d.h"
#include "core/sound/sound_2d_key2audio_proxy.h"
#include "core/ui/ui_host.h"
#include "support/canvas_test.h"

namespace core {

/// A canvas with sound and a host. All that the kit tells them, and whatever a test notes, goes into one diary.
class KitTest : public CanvasTest, public Referable, public UiHost {
protected:
    KitTest() {
        core::RegisterComponents();
        Node::Create("App").Add<Sound2D>();
        Sound2DKey2AudioProxy::Install();
        SampleSound2D::OnPlayed->Add(*this, [this](std::string_view key) { Note(fmt::format("sound {}", key)); });
        UiHost::Install(this);
    }

    void Note(std::string entry) { mDiary.push_back(std::move(entry)); }
    /// A handler for any event.
    auto Noting(std::string entry) {
        return [this, entry](auto&&...) { Note(entry); };
    }
    /// The entries since the last call.
    std::string Diary() { return Join(std::exchange(mDiary, {}), ", "); }

    std::string mAppTag;

private:
    void PressFeedback() override { Note("haptic"); }
    void AdButtonShown(eAdsTag tag) override { Note(fmt::format("seen {}", NameOf(tag))); }
    std::string AppTag() const override { return mAppTag; }
    void OpenLink(const std::string& url) override { Note("open " + url); }

    std::vector<std::string> mDiary;
};

}  // namespace core
