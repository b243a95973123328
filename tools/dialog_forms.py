#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Made the Qt Designer forms of res/ from the dialog templates that the windows were
built from until version 2.0.0: tables of numbered controls in dialog units
(res/AboutDialog.cpp, res/BrowserDialog.cpp, res/ResultDialog.cpp, res/ControlIds.h).

The forms were made once with it, and are the windows' own since; it stays to show how
each control came to its place. It reads the tables from a commit that still has them:

    tools/dialog_forms.py [--commit cc9c8b5] [--out res]

Each control keeps its place in pixels (dialog units at base units of 6 x 13 pixels,
the corners mapped so that neighbours stay neighbours), its text, frame, style, focus
and order; its number becomes the dynamic property controlId and its objectName a C++
name. Captions of the region boxes are left out: the main window takes them from its
edition. The values of the country window's selectable texts are left out too: the
window shows its record's.
"""
import argparse
import pathlib
import re
import subprocess
import sys
import xml.etree.ElementTree as ET

TOP = pathlib.Path(__file__).resolve().parent.parent

# The last commit whose windows were built from the tables.
TABLES_COMMIT = "cc9c8b5"

# Each template: its table's file, its number's namespace in ControlIds.h, the form's
# class, and names for the controls that have no number, by their place in the table.
FORMS = {
    "AboutBox": {
        "file": "res/AboutDialog.cpp",
        "ids": "about",
        "unnamed": {0: "icon", 1: "versionLabel", 2: "noticeLabel"},
        # The box has always shown this many pixels less than its template is high.
        "height_cut": 75,
    },
    "MainWindow": {
        "file": "res/BrowserDialog.cpp",
        "ids": "browser",
        "unnamed": {9: "searchByGroup", 23: "americaFrame", 24: "otherFrame",
                    28: "otherLabel", 29: "americaLabel"},
        # Since 2.0.0 Tab goes from the "Sort..." button to "All", "Sort..." and the
        # region boxes from top to bottom, as the window set it in code.
        "tab_stops": {"allCheck", "sortCheck"},
        "tab_after": ("sortButton", ["allCheck", "sortCheck"] +
                      [f"regionBox{i}" for i in range(10)]),
    },
    "CountryWindow": {
        "file": "res/ResultDialog.cpp",
        "ids": "result",
    },
}

# Names of numbered controls whose constant does not say what they are.
NAMED = {
    "OkId": "okButton",
    "CancelId": "cancelButton",
    "OkButtonId": "okButton",
    "ViewHistoryId": "viewHistoryButton",
    "UpCommandId": "upButton",
    "DownCommandId": "downButton",
    "ShowFlagId": "showFlagButton",
    "ShowMapId": "showMapButton",
}

# The main window's region boxes, by the index of their region in an edition's list:
# their captions are the edition's.
REGION_BOXES = ["CentralAmericaCheckId", "NorthAmericaCheckId", "SouthAmericaCheckId",
                "AfricaCheckId", "AsiaCheckId", "EuropeCheckId", "OceaniaCheckId",
                "AntarcticCheckId", "ArcticCheckId", "MapCheckId"]

# The country window's fact rows: value boxes and their "..." buttons, named after the row.
FACT_VALUES = {"NameId", "CapitalId", "PopulationId", "AreaId", "LocationId", "CoordinatesId",
               "NationalityId", "EthnicGroupsId", "ReligionsId", "LanguagesId",
               "IndependenceId", "CurrencyId", "InternetCodeId", "InternetUsersId",
               "CallingCodeId"}

# Texts that the tables put together from macros.
MACROS = {
    "MUNDORA_VERSION": "",
    "NOTICE_BEFORE_YEAR": "Made by Pellvane.\nFacts of ",
    "NOTICE_AFTER_YEAR": "; flags and maps from open data.",
    "AppIconPath": ":/icons/mundora-32.png",
}

KINDS = {
    "PushButton": "QPushButton",
    "DefaultPushButton": "QPushButton",
    "EditBox": "ui::EditBox",
    "ListBox": "ui::SortedListBox",
    "Label": "QLabel",
    "GroupBox": "QGroupBox",
    "RadioButton": "QRadioButton",
    "CheckBox": "QCheckBox",
    "Icon": "QLabel",
    "Picture": "ui::PictureControl",
    "TimePicker": "ui::TimePicker",
}
# Kinds that take the focus: Tab reaches those with a tab stop, a click the others.
FOCUSABLE = {"PushButton", "DefaultPushButton", "EditBox", "ListBox", "RadioButton",
             "CheckBox", "TimePicker"}

CUSTOM = {
    "ui::EditBox": ("QLineEdit", "ui/EditBox.h"),
    "ui::SortedListBox": ("QListView", "ui/SortedListBox.h"),
    "ui::SelectableText": ("QLabel", "ui/SelectableText.h"),
    "ui::PictureControl": ("QLabel", "ui/PictureControl.h"),
    "ui::TimePicker": ("QDateTimeEdit", "ui/TimePicker.h"),
}


def pixels(x, y, cx, cy):
    """A rectangle in dialog units as pixels: the corners are mapped, not the size."""
    left, top = x * 6 // 4, y * 13 // 8
    return left, top, (x + cx) * 6 // 4 - left, (y + cy) * 13 // 8 - top


def tokens(text):
    return re.findall(r'"(?:[^"\\]|\\.)*"|[A-Za-z_][\w:]*|-?\d+|[{},|]', text)


def unquote(token):
    body = token[1:-1]
    body = re.sub(r"\\u([0-9a-fA-F]{4})", lambda m: chr(int(m.group(1), 16)), body)
    return body.replace("\\n", "\n").replace('\\"', '"').replace("\\\\", "\\")


def read(commit, path):
    return subprocess.run(["git", "-C", str(TOP), "show", f"{commit}:{path}"],
                          check=True, capture_output=True, text=True).stdout


def control_ids(source):
    """The numbers of ControlIds.h: {namespace: {name: number}}, "" for the shared ones."""
    ids, space = {"": {}}, ""
    for line in source.splitlines():
        if m := re.match(r"namespace (\w+) \{", line):
            space = m.group(1) if m.group(1) != "res" else ""
            ids.setdefault(space, {})
        elif m := re.search(r"constexpr int (\w+) = (\d+);", line):
            ids[space][m.group(1)] = int(m.group(2))
        elif line.startswith("} // namespace") and "res" not in line:
            space = ""
    return ids


def parse_table(source):
    """The dialog's caption, client size and controls as (id name, kind, text, x, y, cx,
    cy, styles)."""
    body = source[source.index("kControls[] = {"):]
    body = body[:body.index("};")]
    controls = []
    for entry in re.findall(r"\{([^{}]*)\}", body[body.index("{") + 1:]):
        parts = [[]]
        for token in tokens(entry):
            if token == ",":
                parts.append([])
            else:
                parts[-1].append(token)
        id_name = parts[0][0]
        kind = parts[1][0].split("::")[-1]
        text = "".join(unquote(t) if t.startswith('"') else MACROS[t] for t in parts[2])
        x, y, cx, cy = (int(p[0]) for p in parts[3:7])
        styles = set()
        if len(parts) > 7:
            for token in parts[7]:
                if token.startswith("st::"):
                    styles.add(token[4:])
                elif token == "Value":  # the result window's value boxes
                    styles |= {"Border", "WordWrap", "Selectable"}
        controls.append((id_name, kind, text, x, y, cx, cy, styles))
    caption = re.search(r'DialogId,\s*"((?:[^"\\]|\\.)*)"', source)
    size = re.search(r'DialogId,\s*"(?:[^"\\]|\\.)*",\s*(\d+),\s*(\d+)', source)
    return unquote(f'"{caption.group(1)}"'), int(size.group(1)), int(size.group(2)), controls


def object_name(controls, index, unnamed):
    id_name = controls[index][0]
    if id_name == "kNoId":
        if index in unnamed:
            return unnamed[index]
        # A fact row's label, named after the "..." button that follows it.
        following = controls[index + 1][0]
        stem = following[:-len("MoreId")]
        return stem[0].lower() + stem[1:] + "Label"
    if id_name in NAMED:
        return NAMED[id_name]
    if id_name in REGION_BOXES:
        return f"regionBox{REGION_BOXES.index(id_name)}"
    stem = id_name[:-2]
    if id_name in FACT_VALUES:
        return stem[0].lower() + stem[1:] + "Value"
    return stem[0].lower() + stem[1:]


def prop(parent, name, stdset=True):
    """A property element of parent, for its value element."""
    element = ET.SubElement(parent, "property", name=name)
    if not stdset:
        element.set("stdset", "0")
    return element


def value(parent, tag, text):
    ET.SubElement(parent, tag).text = text


def string(parent, name, text):
    ET.SubElement(prop(parent, name), "string", notr="true").text = text


def rect(parent, x, y, width, height):
    box = ET.SubElement(prop(parent, "geometry"), "rect")
    for tag, number in zip(("x", "y", "width", "height"), (x, y, width, height)):
        value(box, tag, str(number))


def add_widget(form, name, number, kind, text, place, styles, region_box, tab_stop):
    """The control as a widget of form; its class."""
    cls = KINDS[kind]
    if kind == "Label" and "Selectable" in styles:
        cls = "ui::SelectableText"
    widget = ET.SubElement(form, "widget", {"class": cls, "name": name})
    rect(widget, *place)
    if "Hidden" in styles:
        value(prop(widget, "visible"), "bool", "false")
    if "Disabled" in styles:
        value(prop(widget, "enabled"), "bool", "false")
    if kind in FOCUSABLE:
        policy = "StrongFocus" if "TabStop" in styles or tab_stop else "ClickFocus"
        value(prop(widget, "focusPolicy"), "enum", f"Qt::{policy}")
    caption = "" if region_box else text
    if kind in ("PushButton", "DefaultPushButton", "RadioButton", "CheckBox") and caption:
        string(widget, "text", caption)
    if kind in ("PushButton", "DefaultPushButton"):
        value(prop(widget, "autoDefault"), "bool", "false")
        if kind == "DefaultPushButton":
            value(prop(widget, "default"), "bool", "true")
    if kind == "GroupBox" and text:
        string(widget, "title", text)
    if kind == "Label":
        if cls == "QLabel":
            string(widget, "text", text)
        value(prop(widget, "textFormat"), "enum", "Qt::PlainText")
        if "WordWrap" in styles:
            value(prop(widget, "wordWrap"), "bool", "true")
        value(prop(widget, "alignment"), "set", "Qt::AlignLeft|Qt::AlignTop")
        if "SunkenEdge" in styles:
            value(prop(widget, "frameShape"), "enum", "QFrame::StyledPanel")
            value(prop(widget, "frameShadow"), "enum", "QFrame::Sunken")
        elif "Border" in styles:
            value(prop(widget, "frameShape"), "enum", "QFrame::Box")
            value(prop(widget, "frameShadow"), "enum", "QFrame::Plain")
        if "VScroll" in styles:
            value(prop(widget, "scrolls", stdset=False), "bool", "true")
    if kind == "Icon":
        ET.SubElement(prop(widget, "pixmap"), "pixmap", resource="icons.qrc").text = text
    if kind == "TimePicker" and "RightAlign" in styles:
        value(prop(widget, "alignment"), "set", "Qt::AlignRight|Qt::AlignVCenter")
    # A caption names its control for screen readers; a label is named by what it shows.
    if kind not in ("Label", "Icon") and caption.replace("&", ""):
        string(widget, "accessibleName", caption.replace("&", ""))
    if number is not None:
        value(prop(widget, "controlId", stdset=False), "number", str(number))
    return cls


def form_xml(form, caption, cx, cy, controls, ids, plan):
    unnamed = plan.get("unnamed", {})
    root = ET.Element("ui", version="4.0")
    value(root, "class", form)
    window = ET.SubElement(root, "widget", {"class": "QDialog", "name": form})
    width, height = pixels(0, 0, cx, cy)[2:]
    rect(window, 0, 0, width, height - plan.get("height_cut", 0))
    string(window, "windowTitle", caption)
    classes, tabstops = set(), []
    for index, (id_name, kind, text, x, y, ccx, ccy, styles) in enumerate(controls):
        name = object_name(controls, index, unnamed)
        number = None if id_name == "kNoId" else ids.get(id_name)
        classes.add(add_widget(window, name, number, kind, text, pixels(x, y, ccx, ccy),
                               styles, id_name in REGION_BOXES,
                               name in plan.get("tab_stops", ())))
        if kind in FOCUSABLE:
            tabstops.append(name)
    if "tab_after" in plan:
        first, following = plan["tab_after"]
        tabstops = [name for name in tabstops if name not in following]
        at = tabstops.index(first) + 1
        tabstops[at:at] = following
    custom = ET.SubElement(root, "customwidgets")
    for cls in sorted(classes & CUSTOM.keys()):
        element = ET.SubElement(custom, "customwidget")
        value(element, "class", cls)
        value(element, "extends", CUSTOM[cls][0])
        value(element, "header", CUSTOM[cls][1])
    stops = ET.SubElement(root, "tabstops")
    for name in tabstops:
        value(stops, "tabstop", name)
    ET.SubElement(root, "resources")
    ET.SubElement(root, "connections")
    ET.indent(root, space=" ")
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            "<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n"
            + ET.tostring(root, encoding="unicode") + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--commit", default=TABLES_COMMIT)
    parser.add_argument("--out", default=str(TOP / "res"))
    args = parser.parse_args()
    all_ids = control_ids(read(args.commit, "res/ControlIds.h"))
    for form, plan in FORMS.items():
        caption, cx, cy, controls = parse_table(read(args.commit, plan["file"]))
        ids = {**all_ids[""], **all_ids[plan["ids"]]}
        xml = form_xml(form, caption, cx, cy, controls, ids, plan)
        out = pathlib.Path(args.out) / f"{form}.ui"
        out.write_text(xml, encoding="utf-8")
        print(f"wrote {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
