/*
 * Asks for agreement once and remembers the answer under a stored flag. Refusing stores nothing,
 * so the next launch asks again.
 */
#include "app/boot/message_agree.h"

#include "app/boot/game_application.h"
#include "app/state/save_now.h"
#include "engine/engine.h"

namespace app {
namespace {

constexpr std::string_view kAgreedKey = "MessageAgree_agreed";

}  // namespace

void MessageAgree::Create(std::string description, Node& parent, Callback<> agreeCallback) {
    if (agreed()) return agreeCallback();
    MessageAgree& dialog = Make<MessageAgree>("UI/Prefabs/MessageAgree", parent);
    dialog.onAgree.Add(std::move(agreeCallback));
    dialog.SetContent(WordedFor(kAgreementTag, std::move(description)));
}

bool MessageAgree::agreed() {
    return PrefsStore::GetFlag(kAgreedKey);
}

void MessageAgree::OnViewCreated() {
    OnExitClick(ccconfirm, [this] { OnClickConfirm(); });
    OnExitClick(ccdisagree, [this] { OnClickDisagreeAndQuit(); });
}

void MessageAgree::OnClickConfirm() {
    // Stored before the callback runs, so whatever start-up does next, the answer is kept.
    SaveNow(kAgreedKey, 1);
    GetNode().Destroy();
    // The event is a member, so this relies on Destroy() leaving the object in place until the
    // call returns.
    onAgree();
}

void MessageAgree::OnClickDisagreeAndQuit() {
    Engine::Get().RequestQuit();
    Log::Info("DisagreeAndQuit");
}

}  // namespace app
