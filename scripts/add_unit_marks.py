#!/usr/bin/env python3
"""Gives the shipped units and the battle's world HUD their marks.

Appends the per-unit marks (aim line, line-of-sight and distance, revive countdown, point gain)
to the huds list of the NodeHUDBattle of every unit template the entity definitions spawn, of the
units placed inline in the fight scenes and of the HUD test unit, and the cover icons to the world
HUD node of the battle configuration. Only list entries are added; running it again changes
nothing. Usage: scripts/add_unit_marks.py <repository root>
"""
import re, sys, json, subprocess
MARKS = ["HUD/AimTarget", "HUD/FOVDistance", "HUD/Reanimate", "HUD/TacticalPointGain"]
root = sys.argv[1]
paths = sorted(set(re.findall(r'"resourcesPrefabPath":\s*"([^"]+)"',
    subprocess.run(["grep", "-rh", "resourcesPrefabPath", root + "/content/definitions/entities/"], capture_output=True, text=True).stdout)))
files = [root + "/content/templates/" + p + ".json" for p in paths] + [root + "/tests/content/templates/Tests/UnitHud/Unit.json"]

def add_to_every_list(f):
    """Units placed in a scene carry their node HUD inline: each of their huds lists gets the marks."""
    s = open(f).read()
    at = 0
    changed = False
    while True:
        at = s.find('"NodeHUDBattle"', at)
        if at < 0:
            break
        h = s.find('"huds"', at)
        end = s.find('}', at)
        if h < 0 or h > end:
            at += 1
            continue
        open_b = s.find('[', h)
        close_b = s.find(']', open_b)
        inner = s[open_b + 1:close_b]
        have = re.findall(r'"([^"]+)"', inner)
        add = [x for x in MARKS if x not in have]
        if add and "\n" in inner:
            indent = re.search(r'\n(\s*)"', inner).group(1)
            body = inner.rstrip()
            s = s[:open_b + 1] + body + "".join(',\n%s"%s"' % (indent, x) for x in add) + inner[len(body):] + s[close_b:]
            changed = True
        elif add:
            items = ", ".join(['"%s"' % x for x in have + add])
            s = s[:open_b + 1] + " " + items + " " + s[close_b:]
            changed = True
        at = open_b
    if changed:
        json.loads(s)
        open(f, "w").write(s)
        print("marks added:", f)

config = root + "/content/scenes/BattleConfig.json"
c = open(config).read()
last = '            { "name": "CursorSelection", "components": [ { "type": "HUDCursor" } ] }\n'
if '"HUD/Cover"' not in c and last in c:
    c = c.replace(last, last.rstrip("\n") + ',\n            { "name": "Cover", "template": "HUD/Cover" }\n', 1)
    json.loads(c)
    open(config, "w").write(c)
    print("cover added:", config)

for f in [root + "/content/scenes/Sethnar_Fight_01.json", root + "/content/scenes/Orrivax_Boss.json"]:
    add_to_every_list(f)
for f in files:
    s = open(f).read()
    at = s.find('"NodeHUDBattle"')
    if at < 0:
        # A unit without a node HUD gets one holding the marks, on its own object.
        m = re.search(r'\n(\s*)\{ "type": "NodeRenderer3D" \}', s)
        if not m:
            print("no place for a node HUD in", f); continue
        entry = '%s{ "type": "NodeHUDBattle", "fields": { "templateHudInUi": "UI/Battle/UnitHud", "huds": [ %s ] } },' % (
            m.group(1), ", ".join('"%s"' % x for x in MARKS))
        s = s[:m.start()] + "\n" + entry + s[m.start():]
        if '"components": [ { "type": "Node" }, { "type": "NodeRenderer3D" } ]' in s:
            pass
    else:
        h = s.find('"huds"', at)
        open_b = s.find('[', h)
        close_b = s.find(']', open_b)
        inner = s[open_b + 1:close_b]
        have = re.findall(r'"([^"]+)"', inner)
        add = [x for x in MARKS if x not in have]
        if not add:
            continue
        if "\n" in inner:
            indent = re.search(r'\n(\s*)"', inner).group(1)
            body = inner.rstrip()
            tail = inner[len(body):]
            s = s[:open_b + 1] + body + "".join(',\n%s"%s"' % (indent, x) for x in add) + tail + s[close_b:]
        else:
            body = inner.strip()
            items = (body + ", " if body else "") + ", ".join('"%s"' % x for x in add)
            s = s[:open_b + 1] + " " + items + " " + s[close_b:]
    json.loads(s)
    open(f, "w").write(s)
    print("marks added:", f)
