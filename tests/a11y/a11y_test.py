#!/usr/bin/python3
"""The program over the desktop accessibility bus, as a screen reader and a
keyboard-only user meet it.

Run by run-a11y-test.sh inside a private D-Bus session.  It starts a
virtual display (Xvfb picks a free display number itself, so parallel runs
never meet) and the accessibility bus, lays out a program folder in a temporary folder, starts the
accessibility bus and the program, then:
  - finds the controls of the main, filter and sort windows by accessible
    name and role;
  - makes a row of the main grid current through the Table interface and
    reads the card view's page for that card;
  - makes a row of a filter grid current the same way, blocks it with the
    named button and checks that this value was blocked;
  - does both again through the Selection interface, which every grid and
    list offers;
  - works the filter window (GrabFocus; Enter blocks, Enter unblocks, Tab
    through a whole tab and back to the tab row, Shift+Tab, Esc) and the
    sort window (arrow keys, Esc) by keys alone;
  - builds a deck of several groups, picks a row of a later group over
    the bus, reads it back as the selected row and adds to it with "+";
  - finds the deck window's controls and puts it away with Esc;
  - opens the open-database dialog by keys alone and finds its controls.
"""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import traceback

import pyatspi

TIMEOUT = 30.0

KEY_TAB, KEY_RETURN, KEY_ESCAPE, KEY_UP, KEY_DOWN, KEY_F10 = 0xFF09, 0xFF0D, 0xFF1B, 0xFF52, 0xFF54, 0xFFC7
KEY_BACKTAB = 0xFE20  # ISO_Left_Tab: Shift+Tab

# Containers whose children are rows and cells or web content: found
# themselves, never walked into while looking for controls.
LEAVES = {pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TREE,
          pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME}
TEXT_ROLES = {pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY}

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message, flush=True)
    return condition


def wait_for(predicate, what, timeout=TIMEOUT):
    """Polls until `predicate` returns something true; the bus answers
    asynchronously to the program's changes."""
    end = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < end:
        try:
            value = predicate()
            if value:
                return value
        except Exception as error:  # a node may vanish while it is read
            last_error = error
        time.sleep(0.1)
    raise AssertionError("timed out waiting for %s (%s)" % (what, last_error))


def walk(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        if child.getRole() not in LEAVES:
            yield from walk(child)


def find(root, name, roles, what=None):
    roles = roles if isinstance(roles, (set, frozenset)) else {roles}
    return wait_for(lambda: next((n for n in walk(root) if n.name == name and n.getRole() in roles), None),
                    what or "%r (%s)" % (name, ", ".join(str(r) for r in roles)))


def states(node):
    return node.getState()


def has(node, state):
    return node.getState().contains(state)


def press(node):
    node.queryAction().doAction(0)


def cell_text(table, row):
    return table.queryTable().getAccessibleAt(row, 0).name


def list_entries(node):
    return [node.getChildAtIndex(i).name for i in range(node.childCount)]


def key(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)
    time.sleep(0.05)


def focus_in_window(control, x_offset=None):
    """Keyboard work on `control`.  Without a window manager a click makes
    a window active: it goes to the control's top edge (a grid's title
    row, a radio button's own caption), which changes nothing; then the
    control takes the focus."""
    x, y, w, h = control.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    end = time.monotonic() + TIMEOUT
    # The click and the focus request travel apart; both are repeated
    # until the control reports the focus.
    while True:
        pyatspi.Registry.generateMouseEvent(x + (x_offset if x_offset is not None else w // 2), y + 4, "b1c")
        control.queryComponent().grabFocus()
        try:
            wait_for(lambda: has(control, pyatspi.STATE_FOCUSED), "the focus on %r" % control.name, timeout=2)
            return
        except AssertionError:
            if time.monotonic() > end:
                raise


def lay_out_program_folder(folder, program, html, pages, database):
    shutil.copy2(program, os.path.join(folder, "raldoria"))
    shutil.copytree(html, os.path.join(folder, "HTML"))
    shutil.copytree(pages, os.path.join(folder, "HTML"), dirs_exist_ok=True)
    shutil.copy2(database, os.path.join(folder, "MyRald.mdb"))


def start_display():
    read, write = os.pipe()
    # -noreset: a server resets when its last client leaves (the check
    # below, the accessibility bus launcher), and a client that comes
    # during the reset is turned away.
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp",
                               "-noreset"],
                              pass_fds=(write,), stdout=subprocess.DEVNULL)
    os.close(write)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read, 16)
        if not chunk:
            raise AssertionError("Xvfb did not start")
        number += chunk
    os.close(read)
    display = number.decode().strip()
    os.environ["DISPLAY"] = ":" + display
    os.environ.pop("XAUTHORITY", None)
    # The program starts only once the display takes connections.
    wait_for(lambda: server.poll() is None and display_answers(display), "the virtual display")
    return server


def display_answers(display):
    """True once the server accepts an X client: the connection set-up of
    the X protocol (11.0, no authorisation) is answered with success."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
        connection.settimeout(2)
        try:
            connection.connect("/tmp/.X11-unix/X" + display)
            connection.sendall(b"l\0" + (11).to_bytes(2, "little") + bytes(8))
            return connection.recv(1) == b"\1"
        except OSError:
            return False


def start_bus():
    """The accessibility bus and its registry, as a desktop session has."""
    launcher = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for(lambda: subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
         "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0, "the accessibility bus")
    return launcher


def main():
    program, html, pages, database = sys.argv[1:5]
    work = tempfile.mkdtemp(prefix="raldoria-a11y-")
    folder = os.path.join(work, "program")
    os.makedirs(folder)
    lay_out_program_folder(folder, program, html, pages, database)

    display = start_display()
    env = dict(os.environ)
    env.update({
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        "QT_QPA_PLATFORM": "xcb",
        "XDG_CONFIG_HOME": os.path.join(work, "config"),
        "XDG_DATA_HOME": os.path.join(work, "data"),
        "XDG_CACHE_HOME": os.path.join(work, "cache"),
    })
    # The program itself must turn on the web pages' accessibility.
    env.pop("QTWEBENGINE_ENABLE_LINUX_ACCESSIBILITY", None)
    if os.geteuid() == 0:
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"

    launcher = start_bus()
    log_path = os.path.join(work, "program.log")
    # A program turned away by the display before it started is started
    # again (twice at most): what is tested here begins once it runs.
    for attempt in range(3):
        log = open(log_path, "w")
        proc = subprocess.Popen([os.path.join(folder, "raldoria")], cwd=folder, env=env, stdout=log,
                                stderr=subprocess.STDOUT)
        try:
            proc.wait(3)
        except subprocess.TimeoutExpired:
            break
        log.close()
        with open(log_path) as f:
            output = f.read()
        if "could not connect to display" not in output or attempt == 2:
            break
        print("note: the display turned the program away (Xvfb %s); started again" %
              ("running" if display.poll() is None else "ended with %s" % display.returncode), flush=True)
    try:
        run(proc)
    except Exception as error:  # a wait that timed out, a control not found
        failures.append(str(error))
        print("FAIL:", repr(error), flush=True)
        traceback.print_exc()
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(10)
        except subprocess.TimeoutExpired:
            proc.kill()
        launcher.terminate()
        display.terminate()
        log.close()
        if failures:
            with open(os.path.join(work, "program.log")) as f:
                print("--- program output ---\n" + f.read()[-4000:])
        shutil.rmtree(work, ignore_errors=True)
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("all accessibility checks passed")
    return 0


def run(proc):
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(lambda: next((a for a in desktop if a is not None and a.get_process_id() == proc.pid), None),
                   "the program on the accessibility bus")
    main_window = wait_for(lambda: next((w for w in app if w.name.startswith("Энциклопедия Ралдора")
                                         and has(w, pyatspi.STATE_SHOWING)), None), "the main window")
    # The title gets the database's label once the deferred start-up ran.
    wait_for(lambda: "База:" in main_window.name, "the start-up")

    # --- The main window's controls, by name and role.
    grid = find(main_window, "Список карт", pyatspi.ROLE_TABLE)
    find(main_window, "Найти карту", TEXT_ROLES)
    find(main_window, "Поиск по тексту", TEXT_ROLES)
    switch_filter = find(main_window, "Фильтры", pyatspi.ROLE_CHECK_BOX)
    switch_sort = find(main_window, "Сортировка", pyatspi.ROLE_CHECK_BOX)
    find(main_window, "Колода", pyatspi.ROLE_CHECK_BOX)
    for menu in ("Файл", "Карты", "Правила", "База", "Колода"):
        find(main_window, menu, {pyatspi.ROLE_MENU, pyatspi.ROLE_MENU_ITEM})
    # The toolbar reads its Russian name, not an internal one.
    find(main_window, "Панель инструментов", pyatspi.ROLE_TOOL_BAR)
    check(not any(n.name == "ToolBar1" for n in walk(main_window)), "no control reads \"ToolBar1\"")

    # --- A row of the main grid made current through the Table interface:
    # the card view follows and is named after it, and its page reads.
    table = grid.queryTable()
    check(table.nRows > 3, "the card grid has rows")
    first = cell_text(grid, 0)
    wait_for(lambda: next((n for n in walk(main_window) if n.name == "Карта: " + first), None),
             "the card view named after the first card")
    row = 3
    card = cell_text(grid, row)
    table.addRowSelection(row)
    view = wait_for(lambda: next((n for n in walk(main_window) if n.name == "Карта: " + card), None),
                    "the card view named after the selected card %r" % card)
    check(table.isRowSelected(row), "the selected row stays selected")

    def page_text():
        for node in walk(view):
            if node.getRole() in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME):
                text = " ".join(n.name or "" for n in walk_all(node))
                try:
                    t = node.queryText()
                    text += " " + t.getText(0, -1)
                except NotImplementedError:
                    pass
                return text
        return ""
    text = wait_for(lambda: (lambda t: t if card in t else None)(page_text()),
                    "the card view's page of %r on the bus" % card)
    check(card in text, "the card view's text names the card")

    # --- The same through the Selection interface, as a screen reader
    # picks a row of a list: the row becomes current, the view follows.
    check({"Table", "Selection"} <= set(grid.get_interfaces()), "the card grid offers Table and Selection")
    selection = grid.querySelection()
    row = 5
    card = cell_text(grid, row)
    check(selection.selectChild(table.getIndexAt(row, 0)), "Selection picking row %d" % row)
    wait_for(lambda: next((n for n in walk(main_window) if n.name == "Карта: " + card), None),
             "the card view named after the card picked through Selection %r" % card)
    check(table.isRowSelected(row) and selection.isChildSelected(table.getIndexAt(row, table.nColumns - 1)),
          "the picked row is the selected one")
    check(selection.nSelectedChildren >= 1 and selection.getSelectedChild(0).name == card,
          "the first selected child is the picked card's name")
    check(not selection.selectAll(), "the card grid's one current row cannot be every row")

    # --- The filter window: every dimension's controls by name.
    press(switch_filter)
    filters = wait_for(lambda: next((w for w in app if w.name == "Фильтры" and has(w, pyatspi.STATE_SHOWING)), None),
                       "the filter window")
    check(has(switch_filter, pyatspi.STATE_CHECKED), "the filter switch is on")
    dimensions = ["Стихия", "Редкость", "Сет", "Тип карты", "Золото", "Серебро", "Автор", "Местности", "Герои",
                  "Артефакты", "Симбиоты", "Бестелесные"]
    controls = {}
    for title in dimensions:
        controls[title] = (find(filters, title, pyatspi.ROLE_TABLE),
                           find(filters, "Блокировать: " + title, pyatspi.ROLE_PUSH_BUTTON),
                           find(filters, "Вернуть: " + title, pyatspi.ROLE_PUSH_BUTTON),
                           find(filters, "Заблокировано: " + title, pyatspi.ROLE_LIST))
    names = [n.name for n in walk(filters) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON
             and n.name.split(": ")[0] in ("Блокировать", "Вернуть")]
    check(len(names) == len(set(names)) == 24, "24 arrow buttons, each named apart: %r" % names)

    # A filter grid's row made current through the Table interface, then
    # blocked with the named button: that value, not the one before it.
    elem_grid, elem_block, elem_back, elem_list = controls["Стихия"]
    elem_table = elem_grid.queryTable()
    check(elem_table.nRows >= 3, "the element grid has rows")
    chosen = cell_text(elem_grid, 2)
    elem_table.addRowSelection(2)
    wait_for(lambda: elem_table.isRowSelected(2), "the element row selected")
    press(elem_block)
    wait_for(lambda: list_entries(elem_list) == [chosen], "%r blocked" % chosen)
    check(all(cell_text(elem_grid, r) != chosen for r in range(elem_table.nRows)),
          "the blocked element left the grid")
    # The list offers its rows through the Table interface: select, return.
    list_table = elem_list.queryTable()
    list_table.addRowSelection(0)
    press(elem_back)
    wait_for(lambda: list_entries(elem_list) == [], "the element returned")

    # Every grid and list offers Table and Selection; a rarity picked
    # through Selection is the one blocked, and returns picked the same way.
    for title, (value_grid, _, _, blocked) in controls.items():
        for node, what in ((value_grid, "grid"), (blocked, "blocked list")):
            check({"Table", "Selection"} <= set(node.get_interfaces()),
                  "the %s of %r offers Table and Selection" % (what, title))
    rar_grid, rar_block, rar_back, rar_list = controls["Редкость"]
    rar_table = rar_grid.queryTable()
    check(rar_table.nRows >= 2, "the rarity grid has rows")
    picked = cell_text(rar_grid, 1)
    check(rar_grid.querySelection().selectChild(rar_table.getIndexAt(1, 0)), "Selection picking a rarity")
    wait_for(lambda: rar_table.isRowSelected(1), "the rarity row selected")
    press(rar_block)
    wait_for(lambda: list_entries(rar_list) == [picked], "%r blocked" % picked)
    rar_selection = rar_list.querySelection()
    check(rar_selection.selectChild(0) and rar_selection.nSelectedChildren == 1, "Selection picking the blocked entry")
    # A list of one selected entry keeps it, as a user cannot unselect it
    # either; the answer says so.
    cleared = rar_selection.clearSelection()
    check(cleared == (rar_selection.nSelectedChildren == 0), "ClearSelection says what it did")
    check(rar_selection.isChildSelected(0) != cleared, "the entry's state agrees")
    press(rar_back)
    wait_for(lambda: list_entries(rar_list) == [], "the rarity returned")

    # --- Keys alone in the filter window (its open tab: "Дополнительные").
    # A grid takes the focus a screen reader asks for.
    area_grid, _, area_back, area_list = controls["Местности"]
    check(has(area_grid, pyatspi.STATE_FOCUSABLE), "the terrain grid is focusable")
    check(area_grid.queryComponent().grabFocus(), "GrabFocus on the terrain grid")
    focus_in_window(area_grid)
    area_table = area_grid.queryTable()
    # An arrow key moves the grid's current row, whichever row it stood on.
    current = wait_for(lambda: list(area_table.getSelectedRows()), "the terrain grid's current row")[0]
    arrow, target = (KEY_UP, current - 1) if current > 0 else (KEY_DOWN, 1)
    area_value = cell_text(area_grid, target)
    key(arrow)
    wait_for(lambda: area_table.isRowSelected(target), "an arrow key moving the terrain grid")
    key(KEY_RETURN)
    wait_for(lambda: list_entries(area_list) == [area_value],
             "Enter blocking %r" % area_value)
    # Tab: the grid, its two buttons, then its list; Enter returns the entry.
    for _ in range(3):
        key(KEY_TAB)
    wait_for(lambda: has(area_list, pyatspi.STATE_FOCUSED), "Tab reaching the blocked list")
    key(KEY_RETURN)
    wait_for(lambda: list_entries(area_list) == [], "Enter returned the entry")
    # On through the tab as it reads, the artefacts last, then back to the
    # tab row; Shift+Tab goes back to the artefacts' list.
    for title in ("Герои", "Симбиоты", "Бестелесные", "Артефакты"):
        for node in controls[title]:
            key(KEY_TAB)
            wait_for(lambda: has(node, pyatspi.STATE_FOCUSED), "Tab reaching %r" % node.name)
    key(KEY_TAB)
    tab_row = wait_for(lambda: next((n for n in walk(filters) if n.getRole() == pyatspi.ROLE_PAGE_TAB_LIST
                                     and has(n, pyatspi.STATE_FOCUSED)), None), "Tab back on the tab row")
    key(KEY_BACKTAB)
    wait_for(lambda: has(controls["Артефакты"][3], pyatspi.STATE_FOCUSED), "Shift+Tab back on the artefacts' list")
    check(not has(tab_row, pyatspi.STATE_FOCUSED), "the tab row let the focus go")
    key(KEY_ESCAPE)
    wait_for(lambda: not has(filters, pyatspi.STATE_SHOWING), "Esc closing the filter window")
    wait_for(lambda: not has(switch_filter, pyatspi.STATE_CHECKED), "the filter switch put back")

    # --- Keys alone in the sort window: arrows pick, Esc closes.
    press(switch_sort)
    sort = wait_for(lambda: next((w for w in app if w.name == "Сортировка" and has(w, pyatspi.STATE_SHOWING)), None),
                    "the sort window")
    find(sort, "Поле сортировки", {pyatspi.ROLE_PANEL, pyatspi.ROLE_FILLER, pyatspi.ROLE_GROUPING})
    by_name = find(sort, "Поле сортировки: названию", pyatspi.ROLE_RADIO_BUTTON)
    by_cost = find(sort, "Поле сортировки: цене", pyatspi.ROLE_RADIO_BUTTON)
    find(sort, "Направление сортировки: по убыванию", pyatspi.ROLE_RADIO_BUTTON)
    check(has(by_name, pyatspi.STATE_CHECKED), "the order is by name at first")
    focus_in_window(by_name, 10)
    key(KEY_DOWN)
    wait_for(lambda: has(by_cost, pyatspi.STATE_CHECKED), "Down picking the order by cost")
    key(KEY_ESCAPE)
    wait_for(lambda: not has(sort, pyatspi.STATE_SHOWING), "Esc closing the sort window")
    wait_for(lambda: not has(switch_sort, pyatspi.STATE_CHECKED), "the sort switch put back")

    # --- The deck window: its controls by name, its tree offers Table and
    # Selection, Esc puts it away with its switch.
    switch_deck = find(main_window, "Колода", pyatspi.ROLE_CHECK_BOX)
    press(switch_deck)
    deck = wait_for(lambda: next((w for w in app if w.name == "Колода" and has(w, pyatspi.STATE_SHOWING)), None),
                    "the deck window")
    tree = find(deck, "Карты колоды", {pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TABLE})
    check({"Table", "Selection"} <= set(tree.get_interfaces()), "the deck's tree offers Table and Selection")
    find(deck, "Название колоды", TEXT_ROLES)
    add_card, plus = (find(deck, button, pyatspi.ROLE_PUSH_BUTTON)
                      for button in ("Добавить карту из списка", "Ещё одна такая карта"))
    find(deck, "Одной картой меньше", pyatspi.ROLE_PUSH_BUTTON)

    # A deck of several kinds of card, made from rows of the list; then the
    # second card of a later group (not the first row of its group) picked
    # over the bus: it is the row reported, and the one "+" adds to.
    tree_table = tree.queryTable()
    for row in range(0, table.nRows, max(1, table.nRows // 12)):
        count = tree_table.nRows
        table.addRowSelection(row)
        wait_for(lambda: table.isRowSelected(row), "list row %d selected" % row)
        press(add_card)
        wait_for(lambda: tree_table.nRows > count, "the deck taking list row %d" % row)
    counts = [cell_text(tree, r) for r in range(tree_table.nRows)]
    # A heading reads its group (a card row reads a count).
    headings = [r for r, text in enumerate(counts) if not text.isdigit()]
    row = next((h + 2 for h in headings[1:] if h + 2 < len(counts) and counts[h + 2].isdigit()), None)
    check(row is not None, "a later group with two cards or more: %r" % counts)
    if row is not None:
        name = tree_table.getAccessibleAt(row, 1).name
        tree_table.addRowSelection(row)
        wait_for(lambda: tree_table.isRowSelected(row), "deck row %d selected" % row)
        check(list(tree_table.getSelectedRows()) == [row],
              "the selected deck row reported as %d: %r" % (row, list(tree_table.getSelectedRows())))
        press(plus)
        wait_for(lambda: cell_text(tree, row) == str(int(counts[row]) + 1),
                 "\"Ещё одна такая карта\" adding %r" % name)
        check(tree_table.getAccessibleAt(row, 1).name == name, "the row still reads %r" % name)
        # The other cards keep their counts (a heading's total grows).
        after = [cell_text(tree, r) for r in range(tree_table.nRows)]
        check([c for r, c in enumerate(after) if r != row and c.isdigit()] ==
              [c for r, c in enumerate(counts) if r != row and c.isdigit()], "no other card changed: %r" % after)
    # The format by keys alone: Tab from the deck's title reaches it, Down
    # picks the next format and the rules under the list follow, Up puts
    # it back.  The budget bars read their coin, and what is spent of it.
    title = find(deck, "Название колоды", TEXT_ROLES)
    # A combo box reads its current choice; its label, "Формат:", is tied
    # to it.
    deck_format = find(deck, "Открытый", pyatspi.ROLE_COMBO_BOX)
    labels = [relation.getTarget(i).name for relation in deck_format.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY for i in range(relation.getNTargets())]
    check("Формат:" in labels, "the format's combo box labelled by \"Формат:\": %r" % labels)
    for coin in ("золото", "серебро"):
        bar = find(deck, "Бюджет: " + coin, pyatspi.ROLE_PROGRESS_BAR)
        check(bar.description.startswith("Бюджет: %s " % coin) and " из " in bar.description,
              "the %s bar says what is spent: %r" % (coin, bar.description))

    rules = wait_for(lambda: next((n for n in walk(deck) if n.getRole() == pyatspi.ROLE_LABEL
                                   and n.description == "Правила формата"), None), "the rules under the list")
    rules_before = rules.name
    check(rules_before != "", "the rules under the list read their lines")
    focus_in_window(title)
    key(KEY_TAB)
    wait_for(lambda: has(deck_format, pyatspi.STATE_FOCUSED), "Tab from the title reaching the format")
    key(KEY_DOWN)
    wait_for(lambda: deck_format.name == "Стандарт", "Down choosing «Стандарт»")
    # The deck holds cards of «Пробуждение», which Стандарт does not allow.
    wait_for(lambda: "вне формата «Стандарт»" in rules.name, "the rules following «Стандарт»: %r" % rules.name)
    key(KEY_UP)
    wait_for(lambda: deck_format.name == "Открытый" and rules.name == rules_before, "Up choosing «Открытый» again")
    focus_in_window(tree)
    key(KEY_ESCAPE)
    wait_for(lambda: not has(deck, pyatspi.STATE_SHOWING), "Esc closing the deck window")
    wait_for(lambda: not has(switch_deck, pyatspi.STATE_CHECKED), "the deck switch put back")

    # --- The open-database dialog, reached by keys alone (F10 opens the
    # first menu, Файл, whose first item it is): Qt's dialog in Russian.
    focus_in_window(grid)
    key(KEY_F10)
    key(KEY_DOWN)
    key(KEY_RETURN)
    dialog = wait_for(lambda: next((w for w in app if w.name == "Открыть базу карт"
                                    and has(w, pyatspi.STATE_SHOWING)), None), "the open-database dialog")
    find(dialog, "Имя файла:", TEXT_ROLES)
    find(dialog, "Файлы", {pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_TREE})
    for button in ("Открыть", "Отмена", "Назад", "Родительский каталог"):
        find(dialog, button, pyatspi.ROLE_PUSH_BUTTON)
    key(KEY_ESCAPE)
    wait_for(lambda: not has(dialog, pyatspi.STATE_SHOWING), "Esc closing the open-database dialog")
    check("База:" in main_window.name, "the database stays open")


def walk_all(node, depth=0):
    if depth > 40:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from walk_all(child, depth + 1)


if __name__ == "__main__":
    sys.exit(main())
