#!/usr/bin/python3
"""Reads the running game over the accessibility bus, as a screen reader would.

usage: accessibility.py PID SCENARIO
  names     every field a player can edit has a name saying whose it is; the window says
            the game's name; the whole value of each field is one text-attribute run
  turn      a Persuade turn pressed over the bus: the new levels are announced once the last
            box is gone, and a name edited over the bus while a box is open stays as it was
  edit      with the menu bar holding the keyboard (Alt), the Edit items follow the field
            that had the focus and its selection, and give their shortcuts
Exits non-zero with a FAIL line on the first fault.
"""

import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

NAMES = {
    "魔王の名前": "ギルディス",
    "魔王の怒りの塩梅": "30",
    "監禁トリオの二人の名前": "メガネ君&ロールちゃん\r",
    "監禁トリオの三人目の名前": "ソニ子",
    "監禁トリオの説得具合": "0",
    **{f"手下{page}の名前": name
       for page, name in enumerate(["カモミール", "シカク", "ニックス", "マール", "ナッシュ"], 1)},
    **{f"手下{page}の説得力": power
       for page, power in enumerate(["10", "50", "60", "80", "100"], 1)},
}
PROFILES = ["魔王のプロフィール", "監禁トリオのプロフィール",
            *(f"手下{page}のプロフィール" for page in range(1, 6))]


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def find_application(pid):
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    fail(f"the game (pid {pid}) is not on the accessibility bus")


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def by_role(root, role):
    return [node for node in descendants(root) if node.get_role() == role]


def text_of(node):
    return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))


def main_frame(app):
    frames = [frame for frame in by_role(app, Atspi.Role.FRAME) if frame.get_name() == "メインページ"]
    if not frames:
        fail("no frame named メインページ")
    return frames[0]


def fields(frame):
    return {node.get_name(): node for node in by_role(frame, Atspi.Role.TEXT)}


def press(node):
    # Qt lists "Press" first for buttons and menu items.
    Atspi.Action.do_action(node, 0)


def pump(seconds):
    """Lets the bus deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def open_box(app, before=()):
    for _ in range(100):
        try:
            boxes = [box for box in by_role(app, Atspi.Role.DIALOG) + by_role(app, Atspi.Role.ALERT)
                     if box not in before and box.get_state_set().contains(Atspi.StateType.SHOWING)]
        except GLib.GError:
            # The walk met the box that was just closed while the game was taking it down,
            # which no longer answers: walk again.
            boxes = []
        if boxes:
            return boxes[0]
        time.sleep(0.05)
    fail("no message box appeared")


def box_text(box):
    labels = [node.get_name() or text_of(node) for node in by_role(box, Atspi.Role.LABEL)]
    return "\n".join(label for label in labels if label)


def dismiss(box):
    buttons = by_role(box, Atspi.Role.PUSH_BUTTON)
    if not buttons:
        fail("a message box has no button")
    press(buttons[0])


def scenario_names(app):
    frame = main_frame(app)
    if frame.get_description() != "勇者救出大作戦":
        fail(f"the window's description is {frame.get_description()!r}, not the game's name")
    found = fields(frame)
    for name, value in NAMES.items():
        if name not in found:
            fail(f"no field named {name} (named: {sorted(found)})")
        field = found[name]
        # A screen reader speaks a labelling control's text in place of the field's own name.
        if any(relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
               for relation in field.get_relation_set()):
            fail(f"{name} is labelled by another control, which hides its name")
        if text_of(field) != value:
            fail(f"{name} holds {text_of(field)!r}, wanted {value!r}")
        count = Atspi.Text.get_character_count(field)
        for offset in range(count):
            attributes = Atspi.Text.get_attribute_run(field, offset, False)
            if (attributes.start_offset, attributes.end_offset) != (0, count):
                fail(f"{name}: the run at {offset} is "
                     f"({attributes.start_offset}, {attributes.end_offset}), not (0, {count})")
    missing = [name for name in PROFILES if name not in found]
    if missing:
        fail(f"no profile area named {missing}")
    print("names: every field named, whole values in one run")


def scenario_turn(app):
    frame = main_frame(app)
    heard = []

    def on_showing(event):
        if event.detail1 and event.source.get_role() == Atspi.Role.NOTIFICATION:
            heard.append(event.source.get_name())

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")

    buttons = [node for node in by_role(frame, Atspi.Role.PUSH_BUTTON) if node.get_name() == "説得"]
    if not buttons:
        fail("no 説得 button")
    king = fields(frame)["魔王の名前"]
    # No box is open yet, so this edit takes, and the Demon King cannot reach 100 in one turn.
    Atspi.EditableText.set_text_contents(fields(frame)["魔王の怒りの塩梅"], "0")
    press(buttons[0])
    shout = open_box(app)
    # Behind the open box, a rename over the bus must change nothing.
    profile = fields(frame)["魔王のプロフィール"]
    before = text_of(profile)
    Atspi.EditableText.set_text_contents(king, "勇者")
    Atspi.EditableText.set_text_contents(profile, "勇者")
    pump(0.3)
    if text_of(king) != "ギルディス":
        fail(f"the Demon King's name became {text_of(king)!r} behind a box")
    if text_of(profile) != before:
        fail("the Demon King's profile changed behind a box")
    if heard:
        fail(f"something was announced while the first box was open: {heard}")
    dismiss(shout)
    second = open_box(app, before=[shout])
    pump(0.3)
    if heard:
        fail(f"the levels were announced over the second box: {heard}")
    if "ギルディス" not in box_text(second):
        fail(f"the second box does not name ギルディス: {box_text(second)!r}")
    # Orca 47 reads only labels of three words or more, and Japanese has no spaces between
    # words: it reads the box's own text instead.
    if text_of(second) != box_text(second):
        fail(f"the second box reads as {text_of(second)!r}, not its text {box_text(second)!r}")
    dismiss(second)
    for _ in range(50):
        pump(0.1)
        if heard:
            break
    anger = text_of(fields(frame)["魔王の怒りの塩梅"])
    # The dice may add nothing to the anger, and an unchanged level is not announced.
    wanted = "監禁トリオの説得具合 10" + (f"、魔王の怒りの塩梅 {anger}" if anger != "0" else "")
    if heard != [wanted]:
        fail(f"heard {heard}, wanted [{wanted!r}]")
    print(f"turn: heard {heard[0]!r}; the name behind the box stayed")


def scenario_edit(app):
    frame = main_frame(app)
    field = fields(frame)["監禁トリオの三人目の名前"]
    Atspi.Component.grab_focus(field)
    Atspi.Text.set_selection(field, 0, 0, 2)
    pump(0.2)
    # A real press and release of Alt, as a player makes it.
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    time.sleep(0.1)
    subprocess.run(["xdotool", "keyup", "alt"], check=True)
    pump(0.3)
    items = {node.get_name(): node for node in by_role(frame, Atspi.Role.MENU_ITEM)}
    enabled = {name: items[name].get_state_set().contains(Atspi.StateType.ENABLED)
               for name in ("カット", "コピー", "削除", "すべてを選択") if name in items}
    if enabled != {"カット": True, "コピー": True, "削除": True, "すべてを選択": True}:
        fail(f"after Alt, the Edit items are {enabled}")
    # A screen reader says the third part, the accelerator, with the item.
    for name, binding in (("カット", ";;<Control>x"), ("終了", ";;<Control>q"), ("削除", "")):
        said = Atspi.Action.get_key_binding(items[name], 0)
        if said != binding:
            fail(f"{name} gives the key binding {said!r}, wanted {binding!r}")
    press(items["削除"])
    pump(0.3)
    if text_of(field) != "子":
        fail(f"削除 from the menu bar left {text_of(field)!r}")
    print("edit: the Edit menu acted on the field the menu bar took the keyboard from")


def main():
    pid, scenario = int(sys.argv[1]), sys.argv[2]
    app = find_application(pid)
    if scenario == "names":
        scenario_names(app)
    elif scenario == "turn":
        scenario_turn(app)
    elif scenario == "edit":
        scenario_edit(app)
    else:
        fail(f"no scenario {scenario}")


main()
