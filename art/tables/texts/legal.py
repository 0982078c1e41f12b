"""The user agreement, the privacy policy and the dialog that asks for consent to both."""


def _joined(*paragraphs):
    """Paragraphs, each in the five languages, as five whole texts."""
    return tuple("\n\n".join(language) for language in zip(*paragraphs))


_AGREEMENT = _joined(
    ("User Agreement", "用户协议", "使用者協議", "利用規約", "이용 약관"),
    (
        "1. You may play this game free of charge, for your own enjoyment.",
        "1. 您可以免费使用本游戏，用于个人娱乐。",
        "1. 您可以免費使用本遊戲，用於個人娛樂。",
        "1. 本ゲームは、個人で楽しむ目的に限り無料で遊べます。",
        "1. 이 게임은 개인적인 용도로 무료로 즐길 수 있습니다.",
    ),
    (
        "2. Cash, diamonds and flags exist only in the game and have no value outside it.",
        "2. 钞票、钻石和旗帜仅存在于游戏内，不具有现实价值。",
        "2. 鈔票、鑽石和旗幟僅存在於遊戲內，不具有現實價值。",
        "2. お金、ダイヤ、フラッグはゲーム内だけのもので、現実の価値はありません。",
        "2. 돈, 다이아, 깃발은 게임 안에서만 쓰이며 실제 가치는 없습니다.",
    ),
    (
        "3. Your progress is kept on this device. Removing the game's data erases it.",
        "3. 进度保存在本设备上，清除游戏数据后将无法恢复。",
        "3. 進度儲存在本裝置上，清除遊戲資料後將無法復原。",
        "3. 進行状況はこの端末に保存され、ゲームのデータを消すと失われます。",
        "3. 진행 상황은 이 기기에 저장되며 게임 데이터를 지우면 사라집니다.",
    ),
    (
        "4. The driving here is make-believe. On real roads, drive with care.",
        "4. 游戏中的驾驶纯属虚构，现实中请安全驾驶。",
        "4. 遊戲中的駕駛純屬虛構，現實中請安全駕駛。",
        "4. ゲーム内の運転はフィクションです。実際の道路では安全運転を。",
        "4. 게임 속 운전은 허구입니다. 실제 도로에서는 안전 운전하세요.",
    ),
)

_PRIVACY = _joined(
    ("Privacy Policy", "隐私政策", "隱私權政策", "プライバシーポリシー", "개인정보 처리방침"),
    (
        "1. The game stores your progress and settings on this device. It never asks for your name or contacts.",
        "1. 本游戏在本设备上保存进度和设置，不会索取您的姓名或通讯录。",
        "1. 本遊戲在本裝置上儲存進度和設定，不會索取您的姓名或通訊錄。",
        "1. 進行状況と設定はこの端末に保存されます。氏名や連絡先を求めることはありません。",
        "1. 진행 상황과 설정은 이 기기에 저장됩니다. 이름이나 연락처는 요구하지 않습니다.",
    ),
    (
        "2. Where online services are on, they receive a device identifier, your country and events of play.",
        "2. 启用在线服务时，相关服务会收到设备标识、所在国家或地区以及游戏事件。",
        "2. 啟用線上服務時，相關服務會收到裝置識別碼、所在國家或地區以及遊戲事件。",
        "2. オンラインサービスが有効な場合、端末の識別子、国、プレイ状況が送信されます。",
        "2. 온라인 서비스가 켜져 있으면 기기 식별자, 국가, 플레이 기록이 전송됩니다.",
    ),
    (
        "3. These serve to tune the game and to show adverts. You can limit tracking in your device's settings.",
        "3. 这些信息用于改进游戏和展示广告。您可以在设备设置中限制跟踪。",
        "3. 這些資訊用於改進遊戲和顯示廣告。您可以在裝置設定中限制追蹤。",
        "3. これらはゲームの改善と広告の表示に使われます。端末の設定でトラッキングを制限できます。",
        "3. 이 정보는 게임 개선과 광고 표시에 쓰입니다. 기기 설정에서 추적을 제한할 수 있습니다.",
    ),
)

_WITHDRAWAL = (
    "You can withdraw your consent at any time by removing the game's data.",
    "您可以随时通过清除游戏数据撤回同意。",
    "您可以隨時透過清除遊戲資料撤回同意。",
    "ゲームのデータを消すことで、いつでも同意を取り消せます。",
    "게임 데이터를 지우면 언제든지 동의를 철회할 수 있습니다.",
)

_WELCOME = (
    "Welcome to Wrecklane! Please read these terms before you play.",
    "欢迎来到 Wrecklane！开始前请阅读以下条款。",
    "歡迎來到 Wrecklane！開始前請閱讀以下條款。",
    "Wrecklaneへようこそ！遊ぶ前に以下をお読みください。",
    "Wrecklane에 오신 것을 환영합니다! 시작하기 전에 아래 내용을 읽어 주세요.",
)

# The "_1" texts are those of the distribution that asks for consent at the first launch.
TEXTS = {
    "@9012": _PRIVACY,
    "@9012_1": _joined(_PRIVACY, _WITHDRAWAL),
    "@9013": _AGREEMENT,
    "@9013_1": _joined(_AGREEMENT, _WITHDRAWAL),
    "@9016": _joined(_WELCOME, _AGREEMENT, _PRIVACY, _WITHDRAWAL),
}
