#include "app/boot/message_agree.h"

#include "app/boot/game_application.h"
#include "app/state/save_now.h"
#include "engine/engine.h"

namespace app {
namespace {

constexpr std::string_view kAgreedKey = "MessageAgree_agreed";
constexpr float kRoomBelowText = 100;

}  // namespace

void MessageAgree::Create(std::string description, Node& parent, Callback<> agreeCallback) {
    if (agreed()) return agreeCallback();
    MessageAgree& dialog = Make<MessageAgree>("UI/Prefabs/MessageAgree", parent);
    dialog.onAgree.Add(std::move(agreeCallback));
    // That store lists us as an app, and wants the word "game" out of the legal texts.
    if (GameApplication::Instance().appTag() == kAgreementTag) description = Replace(description, "游戏", "应用");
    dialog.SetContent(std::move(description));
}

bool MessageAgree::agreed() {
    return PrefsStore::GetFlag(kAgreedKey);
}

void MessageAgree::OnViewCreated() {
    OnExitClick(ccconfirm, [this] { OnClickConfirm(); });
    OnExitClick(ccdisagree, [this] { OnClickDisagreeAndQuit(); });
}

void MessageAgree::SetContent(std::string description) {
    ccText->SetText(std::move(description));
    ccContent->SetHeight(ccText->PreferredHeight() + kRoomBelowText);
}

void MessageAgree::OnClickConfirm() {
    SaveNow(kAgreedKey, 1);
    GetNode().Destroy();
    onAgree();
}

void MessageAgree::OnClickDisagreeAndQuit() {
    Engine::Get().RequestQuit();
    Log::Info("DisagreeAndQuit");
}

}  // namespace app
