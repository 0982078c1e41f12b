"""Toasts, the words that many screens share, and the reminders that call a player back."""

TEXTS = {
    "@10001": (
        "No video ready. Try again soon!",
        "暂时没有视频，请稍后再试",
        "暫時沒有影片，請稍後再試",
        "動画の準備中です。また後でね！",
        "준비된 영상이 없어요. 잠시 후 다시!",
    ),
    "@10002": (
        "Watch to the end to get the reward",
        "看完视频才能获得奖励哦",
        "看完影片才能獲得獎勵喔",
        "最後まで見ると報酬がもらえるよ",
        "끝까지 시청해야 보상을 받아요",
    ),
    "@10003": ("Not enough diamonds", "钻石不足", "鑽石不足", "ダイヤが足りません", "다이아가 부족해요"),
    "@10004": ("Not enough cash", "钞票不足", "鈔票不足", "お金が足りません", "돈이 부족해요"),
    "@2007": ("Power", "威力", "威力", "パワー", "공격력"),
    "@2008": ("Health", "生命", "生命", "耐久", "체력"),
    "@ok": ("OK", "确定", "確定", "OK", "확인"),
    "@notify_nextday": (
        "Your daily reward is waiting in the pit lane!",
        "今日奖励已送到维修区，快来领取！",
        "今日獎勵已送到維修區，快來領取！",
        "今日の報酬がピットに届いているよ！",
        "오늘의 보상이 피트에 도착했어요!",
    ),
    "@notify_thirdday": (
        "The road is too quiet without you. Come and wreck it!",
        "公路太安静了，快回来大闹一场！",
        "公路太安靜了，快回來大鬧一場！",
        "道路が静かすぎる…ひと暴れしに行こう！",
        "도로가 너무 조용해요. 한바탕 달려 볼까요?",
    ),
    "@notify_fourthday": (
        "Your engine is getting cold. One more run?",
        "引擎都快凉了，再跑一局吧？",
        "引擎都快涼了，再跑一局吧？",
        "エンジンが冷えちゃうよ。もうひと走りどう？",
        "엔진이 식고 있어요. 한 판 더 어때요?",
    ),
}
