"""Writes the home screen and its small panels under content/UI/: the home (MainPanel), the settings
with their exit and logout confirmations, the seven-day check-in and the lucky wheel. Canvas units:
1280x720, origin at the centre, y up; object paths in fields run from the template root. Every fixed
text is written in both languages through a LanguageTextComponent. Run it after a change and commit the
output."""
import math

from common import write
from menu_panels import dialog
from panels import GOLD, WOOD, WOOD_EDGE, image, lang, node, rt, stretch, text

CREAM = "#fff3d6ff"
GREEN, AMBER, BROWN, PURPLE, RED, GREY = "#2e8b57ff", "#c27c0eff", "#7a5230ff", "#7b4fb0ff", "#b8412cff", "#6e6258ff"


def label(name, rect, chinese, english, size, color="#ffffffff", align="MiddleCenter", bold=True, wrap=False):
    t = text("", size, color, align, bold)
    t["wrap"] = wrap
    return node(name, [rect, t, lang(chinese, english)])


def button(name, pos, size, fill, chinese, english, font=30, icon=None, anchor=(0.5, 0.5), pivot=(0.5, 0.5),
           active=True):
    """A wooden-edged button with a coloured face and a label in both languages; an icon sits at its left."""
    children = [node("Fill", [stretch(4), image(fill, raycast=False)])]
    rect = stretch()
    if icon:
        h = size[1] - 20
        children.append(node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(12, 0), size=(h, h)), image(sprite=icon, raycast=False)]))
        rect = rt((0, 0), (1, 1), pos=(h * 0.5 + 4, 0), size=(-h - 20, 0))
    children.append(label("Label", rect, chinese, english, font))
    return node(name, [rt(anchor, pivot=pivot, pos=pos, size=size), image(WOOD_EDGE), {"type": "Button"}], children,
                active=active)


def close_button(pos=(-14, -14)):
    return node("CloseButton", [rt((1, 1), pivot=(1, 1), pos=pos, size=(58, 58)), image(sprite="sprites/ui/Close"),
                                {"type": "Button"}])


def title(chinese, english, color=GOLD, y=-22, width=520):
    return label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, y), size=(width, 64)), chinese, english, 46, color)


def home_button(name, pos, icon, chinese, english):
    """A square menu button: its picture over its name."""
    return node(name, [rt(pos=pos, size=(168, 118)), image(WOOD_EDGE), {"type": "Button"}], [
        node("Fill", [stretch(4), image("#6b4423f0", raycast=False)]),
        node("Icon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -8), size=(66, 66)), image(sprite=icon, raycast=False)]),
        label("Label", rt((0.5, 0), pivot=(0.5, 0), pos=(0, 6), size=(160, 34)), chinese, english, 21),
    ])


def counter(name, x, icon, width):
    """An icon and its number, centred in the box's height."""
    return node(name, [rt((0, 1), pivot=(0, 1), pos=(x, -18), size=(width, 64)), image(WOOD)], [
        node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(8, 0), size=(50, 50)), image(sprite=icon, raycast=False)]),
        node("Value", [rt((0, 0), (1, 1), pivot=(0, 0.5), pos=(66, 0), size=(-74, 0)), text("0", 32, GOLD, "MiddleLeft")]),
    ])


HOME_LEFT = [("SignButton", "signBtn", "sprites/ui/Calendar", "每日签到", "Check-in"),
             ("TurnButton", "turnBtn", "sprites/ui/Wheel", "幸运转盘", "Lucky wheel"),
             ("PackButton", "packBtn", "sprites/ui/Gift", "新手礼包", "Starter pack"),
             ("CoinsButton", "coinsBtn", "sprites/ui/Coin", "免费金币", "Free coins")]
HOME_RIGHT = [("ShopButton", "shopBtn", "sprites/ui/Bag", "道具商店", "Item shop"),
              ("SkinButton", "skinBtn", "sprites/ui/Palette", "皮肤", "Skins"),
              ("BrawnButton", "brawnBtn", "sprites/ui/Energy", "免费体力", "Free energy"),
              ("SettingButton", "settingBtn", "sprites/ui/Gear", "设置", "Settings")]


def main_panel():
    # The refill clock shares the number's line at the box's right end: shown only below the maximum,
    # where the number is short.
    energy = counter("EnergyBox", 270, "sprites/ui/Energy", 250)
    energy["children"].append(node("Clock", [rt((1, 0), (1, 1), pivot=(1, 0.5), pos=(-12, 0), size=(72, 0)),
                                             text("", 22, "#ffffffff", "MiddleRight", bold=False)]))
    columns = []
    fields = {}
    for side, rows in ((-1, HOME_LEFT), (1, HOME_RIGHT)):
        for i, (name, field, icon, zh, en) in enumerate(rows):
            columns.append(home_button(name, (side * 530, 190 - i * 132), icon, zh, en))
            fields[field] = f"Form/{name}"
    corner = [
        button("PrivacyButton", (18, 16), (200, 52), BROWN, "隐私政策", "Privacy", 22, icon="sprites/ui/Shield",
               anchor=(0, 0), pivot=(0, 0), active=False),
        button("MoreButton", (-18, 16), (220, 52), BROWN, "更多游戏", "More games", 22, icon="sprites/ui/Games",
               anchor=(1, 0), pivot=(1, 0), active=False),
        # The older flow, discreetly at the bottom.
        button("ClassicButton", (0, 16), (190, 50), BROWN, "经典模式", "Classic", 22, anchor=(0.5, 0), pivot=(0.5, 0)),
    ]
    children = [
        counter("CoinBox", 18, "sprites/ui/Coin", 230),
        energy,
        # The name over the bright sky needs a dark edge to read.
        node("LogoShadow", [rt((0.5, 1), pivot=(0.5, 1), pos=(5, -126), size=(760, 130)), text("LANEHOLD", 110, "#5a3310ff")]),
        node("Logo", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, -120), size=(760, 130)), text("LANEHOLD", 110, "#ffc93cff")]),
        label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -250), size=(760, 60)), "守住每一条小路", "Hold every lane", 40),
        button("PlayButton", (0, -90), (340, 112), GREEN, "开始", "PLAY", 52),
    ] + columns + corner
    pop = ["Form/PlayButton"] + [f"Form/{r[0]}" for r in HOME_LEFT + HOME_RIGHT]
    fields.update({"playOneBtn": "Form/PlayButton", "privacyBtn": "Form/PrivacyButton", "moveBtn": "Form/MoreButton",
                   "classicBtn": "Form/ClassicButton"})
    return {"name": "MainPanel", "layer": "UI", "components": [stretch(), {
        "type": "MainPanel", "formTransForm": "Form", "OpenButtnAnime": True, "fadeTime": 0.8,
        "buttons": pop, "coins": "Form/CoinBox/Value", "brawns": "Form/EnergyBox/Value",
        "brawnsTime": "Form/EnergyBox/Clock", "bgImg": "Backdrop", **fields}],
        "children": [node("Backdrop", [stretch(), image(sprite="sprites/ui/HomeBackdrop", raycast=False)]),
                     node("Form", [stretch()], children)]}


def switch_row(name, y, chinese, english, field):
    """A line with its name and a switch: the green button shows while the side is on, the grey one while
    it is off; pressing either turns it the other way."""
    return node(name, [rt(pos=(0, y), size=(480, 70))], [
        label("Name", rt((0, 0.5), pivot=(0, 0.5), pos=(10, 0), size=(240, 60)), chinese, english, 32, CREAM, "MiddleLeft"),
        button("On", (-10, 0), (170, 62), GREEN, "开", "ON", 28, anchor=(1, 0.5), pivot=(1, 0.5)),
        button("Off", (-10, 0), (170, 62), GREY, "关", "OFF", 28, anchor=(1, 0.5), pivot=(1, 0.5), active=False),
    ])


def setting_panel():
    return dialog("SettingPanel", (600, 560), [
        title("设置", "Settings"),
        close_button(),
        switch_row("Music", 140, "音乐", "Music", "music"),
        switch_row("Sound", 56, "音效", "Sound", "sound"),
        button("ExitButton", (0, -44), (380, 70), RED, "退出游戏", "EXIT GAME", 28),
        button("LogoutButton", (0, -130), (380, 70), BROWN, "退出登录", "LOG OUT", 28, active=False),
        node("Email", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 22), size=(540, 40)), text("", 24, CREAM, bold=False)],
             active=False),
    ], {"closeBtn": "Form/CloseButton", "musicCloseBtn": "Form/Music/On", "musicOpenBtn": "Form/Music/Off",
        "soundCloseBtn": "Form/Sound/On", "soundOpenBtn": "Form/Sound/Off", "exitBtn": "Form/ExitButton",
        "logoutBtn": "Form/LogoutButton", "email": "Form/Email"}, pop=["ExitButton"])


def confirm_panel(kind, chinese, english):
    return dialog(kind, (560, 320), [
        label("Question", rt(pos=(0, 50), size=(500, 120)), chinese, english, 34, CREAM, wrap=True),
        button("YesButton", (-120, 34), (200, 70), RED, "确定", "YES", 30, anchor=(0.5, 0), pivot=(0.5, 0)),
        button("NoButton", (120, 34), (200, 70), GREEN, "取消", "NO", 30, anchor=(0.5, 0), pivot=(0.5, 0)),
    ], {"noBtn": "Form/NoButton", "yesBtn": "Form/YesButton"}, pop=["YesButton", "NoButton"])


SIGN_COINS = (200, 400, 600, 700, 900, 1000, 5000)


def day_button(i, pos, size):
    """Children 0 to 2 are what a day always shows (its frame, its name, its coins); 3 is the open mark
    with the make-up button, 4 today's sign button, 5 the signed mark."""
    w, h = size
    path = f"Form/Days/Day{i}"
    return node(f"Day{i}", [rt(pos=pos, size=size), image(WOOD_EDGE)], [
        node("Back", [stretch(4), image("#f1e3bcff" if i < 6 else "#ffe9a8ff", raycast=False)]),
        label("Name", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -6), size=(w - 10, 32)), f"第{i + 1}天", f"Day {i + 1}", 24, "#5a3310ff"),
        # Between the name and the buttons, which cover the bottom 46 units.
        node("Prize", [rt(pos=(0, 6), size=(w - 20, 70))], [
            node("Icon", [rt((0.5, 1), pivot=(0.5, 1), pos=(0, 0), size=(40, 40)), image(sprite="sprites/ui/Coin", raycast=False)]),
            node("Amount", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 0), size=(w - 20, 28)), text(str(SIGN_COINS[i]), 24, "#8a5a00ff")]),
        ]),
        node("MakeUp", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 6), size=(w - 16, 40)), image(WOOD_EDGE), {"type": "Button"}], [
            node("Fill", [stretch(3), image(PURPLE, raycast=False)]),
            node("Icon", [rt((0, 0.5), pivot=(0, 0.5), pos=(6, 0), size=(34, 27)), image(sprite="sprites/ui/Video", raycast=False)]),
            label("Label", rt((0, 0), (1, 1), pos=(18, 0), size=(-44, 0)), "补签", "Make up", 20),
        ], active=False),
        node("Sign", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 6), size=(w - 16, 40)), image(WOOD_EDGE), {"type": "Button"}], [
            node("Fill", [stretch(3), image(GREEN, raycast=False)]),
            label("Label", stretch(), "签到", "Sign in", 22),
        ], active=False),
        node("Signed", [stretch(), image("#00000080", raycast=False)], [
            node("Tick", [rt(pos=(0, 0), size=(70, 70)), image(sprite="sprites/ui/Tick", raycast=False)]),
        ], active=False),
    ]), path


def sign_panel():
    days, paths = [], []
    size = (150, 170)
    for i in range(7):
        if i < 4:
            pos = ((i - 1.5) * 166, 96)
        else:
            pos = ((i - 5) * 166, -88)
        d, p = day_button(i, pos, size if i < 6 else (150, 170))
        days.append(d)
        paths.append(p)
    return dialog("SignPanel", (760, 520), [
        title("每日签到", "Daily check-in"),
        close_button(),
        node("Days", [rt(pos=(0, -30), size=(700, 420))], days),
    ], {"closeBtn": "Form/CloseButton", "checkInButtons": paths, "signButtons": [p + "/Sign" for p in paths],
        "buSignButtons": [p + "/MakeUp" for p in paths]})


def wheel_segment(k, radius=150):
    """Segment k (1..8) sits 45 * (k - 1) degrees clockwise from the top, turned to read outwards."""
    angle = 45 * (k - 1)
    x, y = radius * math.sin(math.radians(angle)), radius * math.cos(math.radians(angle))
    coins = k % 2 == 1
    amount = 100 * ((k + 1) // 2) if coins else (k + 1) // 2
    n = node(f"Segment{k}", [rt(pos=(round(x, 2), round(y, 2)), size=(90, 100))], [
        node("Icon", [rt((0.5, 1), pivot=(0.5, 1), size=(48, 48)),
                      image(sprite="sprites/ui/Coin" if coins else "sprites/ui/Energy", raycast=False)]),
        node("Amount", [rt((0.5, 0), pivot=(0.5, 0), pos=(0, 14), size=(90, 34)), text(str(amount), 28, "#3a2208ff")]),
    ])
    n["rotation"] = -angle
    return n


def turn_panel():
    wheel = node("Wheel", [rt(pos=(0, 0), size=(440, 440)), image(sprite="sprites/ui/Wheel", raycast=False)],
                 [wheel_segment(k) for k in range(1, 9)])
    return dialog("TurnPanel", (900, 600), [
        title("幸运转盘", "Lucky wheel", width=600),
        close_button(),
        node("WheelArea", [rt(pos=(-170, -30), size=(440, 440))], [
            wheel,
            node("Pointer", [rt((0.5, 1), pivot=(0.5, 0.5), pos=(0, -6), size=(54, 64)),
                             image(sprite="sprites/ui/WheelPointer", raycast=False)]),
        ]),
        label("Note", rt(pos=(250, 140), size=(340, 110)), "转动转盘,赢取金币和体力!", "Spin the wheel to win coins and energy!",
              26, CREAM, wrap=True),
        node("CoinDraw", [rt(pos=(250, 10), size=(320, 84)), image(WOOD_EDGE), {"type": "Button"}], [
            node("Fill", [stretch(4), image(AMBER, raycast=False)]),
            label("Label", rt((0, 0), (1, 1), pos=(-60, 0), size=(-140, 0)), "抽奖", "SPIN", 32),
            node("Icon", [rt((1, 0.5), pivot=(1, 0.5), pos=(-110, 0), size=(44, 44)), image(sprite="sprites/ui/Coin", raycast=False)]),
            node("Price", [rt((1, 0.5), pivot=(1, 0.5), pos=(-12, 0), size=(96, 44)), text("X500", 28, GOLD, "MiddleLeft")]),
        ]),
        button("AdDraw", (250, -100), (320, 84), PURPLE, "免费转5次", "5 FREE SPINS", 28, icon="sprites/ui/Video"),
    ], {"turnTable": "Form/WheelArea/Wheel", "adDrawBtn": "Form/AdDraw", "coinDrawBtn": "Form/CoinDraw",
        "closeBtn": "Form/CloseButton", "price": "Form/CoinDraw/Price"}, pop=["CoinDraw", "AdDraw"])


if __name__ == "__main__":
    write("UI/MainPanel.json", main_panel())
    write("UI/SettingPanel.json", setting_panel())
    write("UI/ExitPanel.json", confirm_panel("ExitPanel", "确定要退出游戏吗?", "Leave the game now?"))
    write("UI/LogoutPanel.json", confirm_panel("LogoutPanel", "确定要退出登录吗?", "Log out now?"))
    write("UI/SignPanel.json", sign_panel())
    write("UI/TurnPanel.json", turn_panel())
