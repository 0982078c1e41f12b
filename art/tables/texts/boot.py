"""The start-up screen and the agreement dialog."""

TEXTS = {
    "@boot_tagline": ("Drive. Smash. Repeat.", "飙车，撞击，再来一局！", "飆車，撞擊，再來一局！", "走れ、壊せ、もう一度！", "달리고, 부수고, 한 판 더!"),
    "@boot_health": (
        "Play well\n\nTake a break every hour.\nRest your eyes and stretch.\nLeave the crashes on the screen.",
        "健康游戏忠告\n\n每玩一小时，请休息一下。\n放松双眼，活动身体。\n碰撞只属于屏幕里。",
        "健康遊戲忠告\n\n每玩一小時，請休息一下。\n放鬆雙眼，活動身體。\n碰撞只屬於螢幕裡。",
        "楽しく遊ぶために\n\n1時間ごとに休憩しよう。\n目を休めて体を伸ばそう。\nクラッシュは画面の中だけで。",
        "건강하게 즐기세요\n\n한 시간마다 쉬어 가세요.\n눈을 쉬게 하고 몸을 펴세요.\n충돌은 화면 속에서만!",
    ),
    "@boot_terms": ("Before you play", "用户协议与隐私政策", "使用者協議與隱私權", "はじめる前に", "시작하기 전에"),
    "@boot_agree": ("I agree", "同意", "同意", "同意する", "동의"),
    "@boot_refuse": ("Decline and quit", "不同意并退出", "不同意並離開", "同意せず終了", "거부하고 종료"),
}
