"""Writes the menu framework's interface templates under content/UI/: the message and reward-tip
panels, the start and loading screens and the two small reward panels. Canvas units: 1280x720, origin
at the centre, y up; object paths in fields run from the template root. Every fixed text is written in
both languages through a LanguageTextComponent. Run it after a change and commit the output."""
from common import write
from panels import rt, stretch, image, node, WOOD_EDGE, GOLD

BOX_FILL = "#5b3a1eff"
CREAM = "#fff3d6ff"


def text(value, size, color="#ffffffff", align="MiddleCenter", bold=True, wrap=False):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "wrap": wrap,
         "raycastTarget": False}
    if bold:
        c["font"] = "bold"
    return c


def lang(chinese, english):
    return {"type": "LanguageTextComponent", "ChineseText": chinese, "EnglishText": english}


def label(name, rect, chinese, english, size, color="#ffffffff", **kw):
    """A fixed text in both languages."""
    return node(name, [rect, text("", size, color, **kw), lang(chinese, english)])


def button(name, pos, size, fill, chinese, english, font=30):
    return node(name, [rt(pos=pos, size=size), image(WOOD_EDGE), {"type": "Button"}], [
        node("Fill", [stretch(4), image(fill, raycast=False)]),
        label("Label", stretch(), chinese, english, font),
    ])


def dialog(name, panel, box_size, box_children, modal=True):
    """A framed box that pops in. Its first child, Form, stretches over the screen (the safe area insets
    it) and carries the box. A modal dialog dims the screen and takes every press; a notice lets the
    pointer through everywhere but on its buttons, so the game behind goes on being played."""
    box = node("Box", [rt(size=box_size), image(WOOD_EDGE, raycast=modal)],
               [node("Fill", [stretch(6), image(BOX_FILL, raycast=False)])] + box_children)
    form = node("Form", [stretch()], [box])
    panel = dict({"type": name, "formTransForm": "Form", "OpenButtnAnime": True, "fadeTime": 0.6}, **panel)
    backdrop = [image("#00000090")] if modal else []
    return {"name": name, "layer": "UI", "components": [stretch()] + backdrop + [panel], "children": [form]}


def msg_panel():
    w, h = 600, 320
    return dialog("MsgPanel", {"message": "Form/Box/Message", "okBtm": "Form/Box/OkButton", "buttons": ["Form/Box/OkButton"]},
                  (w, h), [
        node("Message", [rt(pos=(0, 40), size=(w - 60, 170)), text("", 30, CREAM, wrap=True)]),
        button("OkButton", (0, -h / 2 + 58), (220, 70), "#2e8b57ff", "确定", "OK"),
    ], modal=False)


def tips_panel():
    w, h = 520, 420
    return dialog("TipsPanel", {"image": "Form/Box/Icon", "countText": "Form/Box/Count", "getBtn": "Form/Box/GetButton",
                                "buttons": ["Form/Box/GetButton"],
                                "sprites": ["sprites/ui/Coin", "sprites/ui/Energy"]}, (w, h), [
        label("Title", rt((0.5, 1), pivot=(0.5, 1), pos=(0, -22), size=(w - 40, 60)), "获得奖励", "REWARD", 44, GOLD),
        node("Glow", [rt(pos=(0, 36), size=(190, 190)), image(sprite="sprites/ui/RewardGlow", raycast=False)]),
        node("Icon", [rt(pos=(0, 36), size=(130, 130)), image(raycast=False)]),
        node("Count", [rt(pos=(0, -78), size=(w - 60, 48)), text("", 34, CREAM)]),
        button("GetButton", (0, -h / 2 + 56), (220, 70), "#c27c0eff", "领取", "GET"),
    ])


if __name__ == "__main__":
    write("UI/MsgPanel.json", msg_panel())
    write("UI/TipsPanel.json", tips_panel())
