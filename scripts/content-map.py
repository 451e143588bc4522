#!/usr/bin/env python3
"""Writes docs/content.md, the content map: per sector its missions, what they pay, the room
pools they draw and what each room holds; then, per unit kind, ability, canticle, blueprint and
ending, where a player first meets it, and what no player can meet yet.

Reads content/ only (standard library, no game code), following the game's own rules:
- the campaign is MissionConfig_Campaign's list, in order, after the new game and the tutorial;
- a fight placed in a mission draws its room from the room library (the DungeonLibrary's
  roomsData in content/scenes/Config.json) by the mission's tileset and the event's room type
  (a fight room unless the event constrains the type), unless the event names its room;
  generic fights come from the event configuration's fight events, for every mission that is
  neither a sector lord's nor the tutorial;
- a room's scene, content/scenes/<RoomName>.json, places units and objects per template
  (components naming a definition by "refData"), and marks spots that the mission's spawn
  configuration fills.

    python3 scripts/content-map.py           rewrite docs/content.md
    python3 scripts/content-map.py --check   exit 1 when docs/content.md is stale
"""

import argparse
import json
import os
import re
import sys

# The unit kinds of the game, in the order of their saved values, each with its definition
# types and the part of the map it belongs to. A kind with no definition or no place is
# reported under "Not met anywhere yet".
ENEMY, BOSS, OBJECT, PLAYER = "Enemy kinds", "Bosses and lords", "Interactive objects", "The player's units"
UNIT_KINDS = [
    ("FORGEWRIGHT", PLAYER, ["ForgewrightDataBase"]),
    ("ORBDRONE", PLAYER, ["OrbdroneDataBase"]),
    ("DRUDGE", PLAYER, ["DrudgeDataBase"]),
    ("HALVANNI_RANGER", PLAYER, ["HalvanniRangerDataBase"]),
    ("HALVANNI_RANGER_MELEE", PLAYER, ["HalvanniRangerMeleeDataBase"]),
    ("HALVANNI_VANGUARD", PLAYER, ["HalvanniVanguardDataBase"]),
    ("HALVANNI_VANGUARD_MELEE", PLAYER, ["HalvanniVanguardMeleeDataBase"]),
    ("BRULGOTH", PLAYER, ["BrulgothDataBase"]),
    ("ULMAROTH_ROBOT", PLAYER, ["UlmarothRobotDataBase"]),
    ("VEXIL_SPINDREL_CRAWLITH", ENEMY, ["VexilSpindrelCrawlithDataBase"]),
    ("VEXIL_RAGGANT", ENEMY, ["VexilRaggantDataBase"]),
    ("VEXIL_DEATHLESS_NERROW", ENEMY, ["VexilDeathlessNerrowDataBase"]),
    ("VEXIL_DEATHLESS_ZORRIK", ENEMY, ["VexilDeathlessZorrikDataBase"]),
    ("VEXIL_LORD", BOSS, ["VexilLordDataBase"]),
    ("VEXIL_SENTINEL_THALVERN", ENEMY, ["VexilSentinelThalvernDataBase"]),
    ("VEXIL_SENTINEL_PC", ENEMY, ["VexilSentinelPcDataBase"]),
    ("VEXIL_MITE", ENEMY, ["VexilMiteDataBase"]),
    ("VEXIL_WARRIOR", ENEMY, ["VexilWarriorDataBase"]),
    ("VEXIL_TURRET", OBJECT, ["VexilTurretDataBase", "VexilTurretCrossDataBase"]),
    ("VEXIL_SEPULCHAN_SPEAR", ENEMY, ["VexilSepulchanSpearDataBase"]),
    ("VEXIL_SEPULCHAN_SHIELD", ENEMY, ["VexilSepulchanShieldDataBase"]),
    ("VEXIL_SORVETH", ENEMY, ["VexilSorvethDataBase"]),
    ("VEXIL_SPINDREL_SCYTHID", ENEMY, ["VexilSpindrelScythidDataBase"]),
    ("VEXIL_UMBRATH", ENEMY, ["VexilUmbrathDataBase"]),
    ("VEXIL_HELMRIK", ENEMY, ["VexilHelmrikDataBase"]),
    ("VEXIL_RAVAGER", ENEMY, ["VexilRavagerDataBase"]),
    ("VEXIL_LORD_QUTHRAN", BOSS, ["VexilLordQuthranDataBase"]),
    ("VEXIL_LORD_MORKHAL", BOSS, ["VexilLordMorkhalDataBase"]),
    ("VEXIL_LORD_SETHNAR", BOSS, ["VexilLordSethnarDataBase"]),
    ("VEXIL_LORD_ASHBARAD", BOSS, ["VexilLordAshbaradDataBase"]),
    ("VEXIL_LORD_TIRZHEL", BOSS, ["VexilLordTirzhelDataBase"]),
    ("VEXIL_SPINDREL_REVENANT", ENEMY, ["VexilSpindrelRevenantDataBase"]),
    ("VEXIL_LORD_VELKHOR", BOSS, ["VexilLordVelkhorDataBase"]),
    ("VEXIL_ORRIVAX", BOSS, ["VexilOrrivaxDataBase"]),
    ("GENERATOR", OBJECT, ["GeneratorDataBase"]),
    ("VEXIL_ARCHIVE", OBJECT, ["VexilArchiveDataBase"]),
    ("VEXIL_COMPUTER", OBJECT, ["VexilComputerDataBase"]),
    ("SARCOPHAGUS", OBJECT, ["SarcophagusDataBase"]),
    ("RAGGANT_SPAWN", OBJECT, ["RaggantSpawnDataBase"]),
    ("MITES_TRAP", OBJECT, ["MitesTrapDataBase"]),
    ("THRONE", OBJECT, ["ThroneDataBase"]),
    ("TACTICAL_POINT", OBJECT, ["VexilTacticalPointCollectableArchiveDataBase"]),
    ("BARRIER", OBJECT, ["BarrierDataBase"]),
    ("BARRIER_WALL", OBJECT, ["BarrierWallDataBase"]),
    ("VEXIL_PROPS", OBJECT, ["VexilPropsDataBase"]),
    ("VEXIL_RAVAGER_HEAVY", ENEMY, ["VexilRavagerHeavyDataBase"]),
    ("ASHBARAD_PILLAR", OBJECT, ["AshbaradPillarDataBase"]),
    ("VEXIL_ORRIVAX_FIREBALL_STATIC", OBJECT, ["VexilOrrivaxFireballStaticDataBase"]),
    ("VEXIL_ORRIVAX_FIREBALL_MOVEABLE", OBJECT, ["VexilOrrivaxFireballMoveableDataBase"]),
    ("MORVANE_INFILTRATOR", PLAYER, ["MorvaneInfiltratorDataBase"]),
    ("MORVANE_THRANDEL", PLAYER, ["MorvaneThrandelDataBase"]),
    ("KYRATHI_DRUDGE", ENEMY, ["KyrathiDrudgeDataBase"]),
    ("KYRATHI_FORGEWRIGHT", ENEMY, ["KyrathiForgewrightDataBase"]),
    ("KYRATHI_BOSS", BOSS, ["KyrathiBossDataBase"]),
]

# Map objects that a room's scene places without a unit definition of their own.
SCENE_OBJECTS = [
    ("EMERGE_PLATFORM", "EmergePlatformDataMb", "Lift platform"),
    ("FLYING_PLATFORM", "FlyingPlatformDataMb", "Flying platform"),
    ("MOVING_PLATFORM", "PlatformDataMb", "Moving platform"),
    ("GROUND_TRAP", "AreaTriggerGroundTrapDataMb", "Ground trap"),
]

# Which spawn-configuration list feeds which map object: the units a room's object brings in.
OBJECT_DEPLOYMENTS = {
    "RaggantSpawnDataMb": "raggantSpawnDeployments",
    "GeneratorDataMb": "generatorDeployments",
    "VexilPropsDataMb": "vexilPropsDeployments",
    "SarcophagusDataMb": "sarcophagusDeployments",
    "MitesTrapDataMb": "miteTrapDeployments",
    "ThroneDataMb": "throneLordDeployments",
    "VexilTurretDataMb": "turretDeployments",
    "VexilTurretCrossDataMb": "turretCrossDeployments",
}

TILESETS = {0: "TEST", 1: "SETHNAR", 2: "MORKHAL", 3: "TIRZHEL", 4: "QUTHRAN", 5: "ASHBARAD", 6: "VELKHOR", 7: "STARHOLD"}
ROOM_TYPES = {0: "fight", 1: "tutorial", 2: "lord", 3: "boss"}
EVENT_TYPE_FIGHT = 3

# The five endings: game state, scene, and the rule that leads there.
ENDINGS = [
    ("endingVictory", "Ending_Illustration_Velkhor_Defeated"),
    ("endingDefeat", "Ending_Illustration_Velkhor_Victorious"),
    ("endingVictoryMalvessa", "Ending_Illustration_Malvessa_Victorious"),
    ("endingVictoryTeloran", "Ending_Illustration_Teloran_Victorious"),
    ("endingVictoryDlcSchismar", "Ending_Illustration_Starhold"),
]

GUID_RE = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
NEW_GAME = "New game"
RESEARCH = "Research window"


def load_json(path):
    with open(path, encoding="utf-8") as handle:
        return json.load(handle)


def guids_in(value):
    """Every GUID string anywhere in a JSON value, in document order."""
    if isinstance(value, str):
        if GUID_RE.match(value):
            yield value
    elif isinstance(value, dict):
        for item in value.values():
            yield from guids_in(item)
    elif isinstance(value, list):
        for item in value:
            yield from guids_in(item)


def md(text):
    return str(text).replace("|", "\\|").replace("\n", " ")


class Content:
    def __init__(self, root):
        self.root = root
        self.assets = {}
        definitions = os.path.join(root, "definitions")
        for folder, dirs, files in os.walk(definitions):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(".json"):
                    continue
                path = os.path.join(folder, name)
                data = load_json(path)
                if isinstance(data, dict) and isinstance(data.get("guid"), str):
                    data["_file"] = os.path.relpath(path, root)
                    self.assets.setdefault(data["guid"], data)
        terms_path = os.path.join(root, "localization", "en.json")
        self.terms = load_json(terms_path).get("terms", {}) if os.path.exists(terms_path) else {}
        self.config = load_json(os.path.join(root, "scenes", "Config.json"))
        self.libraries = {}
        for component in self.components(self.config):
            self.libraries.setdefault(component.get("type"), component.get("fields", {}))
        self.scenes = {}

    # --- lookups ---
    @staticmethod
    def components(scene):
        stack = list(reversed(scene.get("objects", [])))
        while stack:
            node = stack.pop()
            for component in node.get("components", []):
                yield component
            stack.extend(reversed(node.get("children", [])))

    def get(self, guid):
        return self.assets.get(guid) if isinstance(guid, str) else None

    def library(self, name, field, default=None):
        return self.libraries.get(name, {}).get(field, default)

    def scene(self, name):
        if name not in self.scenes:
            path = os.path.join(self.root, "scenes", name + ".json")
            self.scenes[name] = load_json(path) if os.path.exists(path) else None
        return self.scenes[name]

    def term(self, key):
        return self.terms.get(key) if key else None

    def display(self, asset):
        """A player-facing name for an asset, else its asset name."""
        if asset is None:
            return "(none)"
        kind = asset.get("type", "")
        key = None
        if "unitName" in asset:
            key = asset["unitName"]
        elif kind == "Mission":
            key = asset.get("missionName")
        elif kind == "Skill":
            key = (asset.get("description") or {}).get("skillName")
        elif kind == "Canticle":
            key = asset.get("canticleName")
        elif kind == "Equipment":
            key = (asset.get("description") or {}).get("equipmentName")
        elif kind == "Blueprint":
            return self.display(self.get(asset.get("equipment"))) if self.get(asset.get("equipment")) else asset.get("name")
        elif kind == "TroopBlueprint":
            troop = self.get(asset.get("troop"))
            return self.display(troop) if troop else asset.get("name")
        elif kind == "SectorConfig":
            key = asset.get("sectorName")
        elif kind == "DungeonEvent":
            key = asset.get("infoboxName")
        elif kind == "Character":
            key = asset.get("characterName")
        return self.term(key) or asset.get("name") or asset.get("guid")

    def label(self, asset):
        if asset is None:
            return "(none)"
        shown = self.display(asset)
        name = asset.get("name", "")
        return md(shown) if shown == name else "%s (`%s`)" % (md(shown), md(name))

    def ref(self, guid):
        asset = self.get(guid)
        return self.label(asset) if asset else "unknown `%s`" % guid


class Map:
    """Builds the map's sections from the content."""

    def __init__(self, content):
        self.c = content
        self.kind_of_type = {}
        for kind, _, types in UNIT_KINDS:
            for name in types:
                self.kind_of_type[name] = kind
        # GUID (or scene-object key) -> [(campaign position, where, what there)]
        self.meetings = {}
        self.room_cache = {}
        self.rooms_drawn = set()
        self.fielded = {}  # mission guid -> labels of the units and objects its rooms can hold

    # --- what a definition brings with it ---
    def follow(self, guid, seen=None):
        """Assets reached from an asset through its GUID references: the unit kinds it spawns,
        the skills and equipment it holds (and theirs), stopping at missions and rooms."""
        seen = set() if seen is None else seen
        found = []
        stack = [guid]
        while stack:
            current = stack.pop()
            if current in seen:
                continue
            seen.add(current)
            asset = self.c.get(current)
            if asset is None:
                continue
            kind = asset.get("type", "")
            if kind in ("Mission", "RoomData", "MissionConfig", "Faction", "Player", "RandomSpawnConfig"):
                continue
            found.append(asset)
            if kind.endswith("DataBase") or kind in ("Skill", "Equipment", "SkillTree", "Blueprint", "TroopBlueprint") \
                    or kind.startswith("ShipSkill"):
                stack.extend(reversed(list(guids_in({k: v for k, v in asset.items() if k != "guid"}))))
        return found

    def meet(self, asset, position, where, detail):
        """Record that the asset, and what it brings, is met at this campaign position."""
        for reached in self.follow(asset["guid"]):
            self.meetings.setdefault(reached["guid"], []).append((position, where, detail))

    # --- rooms ---
    def room(self, guid):
        if guid in self.room_cache:
            return self.room_cache[guid]
        data = self.c.get(guid)
        info = {"data": data, "templates": {}, "scene": None, "shared": None}
        if data is not None:
            scene = self.c.scene(data.get("name", ""))
            info["scene"] = scene
            if scene is not None:
                self.read_room_scene(scene, info)
        self.room_cache[guid] = info
        return info

    @staticmethod
    def empty_holding():
        return {"units": {}, "spots": 0, "objects": {}, "deployments": set()}

    def read_room_scene(self, scene, info):
        info["shared"] = self.empty_holding()

        def collect(node, holding):
            for component in node.get("components", []):
                kind = component.get("type", "")
                fields = component.get("fields", {})
                if kind == "AreaSpawnEnemy":
                    holding["spots"] += 1
                for name, list_name in OBJECT_DEPLOYMENTS.items():
                    if kind == name:
                        holding["deployments"].add(list_name)
                for key, type_name, _ in SCENE_OBJECTS:
                    if kind == type_name:
                        holding["objects"][key] = holding["objects"].get(key, 0) + 1
                for guid in self.ref_datas(fields):
                    awake = self.awake_level(fields)
                    entry = holding["units"].setdefault(guid, [0, awake])
                    entry[0] += 1
                    entry[1] = min(entry[1], awake)

        def walk(node, holding):
            template = next((c for c in node.get("components", []) if c.get("type") == "RoomTemplate"), None)
            if template is not None:
                index = template.get("fields", {}).get("template", 0)
                holding = info["templates"].setdefault(index, self.empty_holding())
                info["templates"][index]["objectives"] = [
                    o.get("$type", "") for o in template.get("fields", {}).get("objectives", []) if isinstance(o, dict)]
            collect(node, holding)
            for child in node.get("children", []):
                walk(child, holding)

        for node in scene.get("objects", []):
            walk(node, info["shared"])

    @staticmethod
    def ref_datas(fields):
        stack = [fields]
        while stack:
            value = stack.pop()
            if isinstance(value, dict):
                if isinstance(value.get("refData"), str):
                    yield value["refData"]
                stack.extend(reversed(list(value.values())))
            elif isinstance(value, list):
                stack.extend(reversed(value))

    @staticmethod
    def awake_level(fields):
        entity = fields.get("entity") if isinstance(fields.get("entity"), dict) else {}
        level = entity.get("awakeLevel", fields.get("awakeLevel", 0))
        return level if isinstance(level, (int, float)) else 0

    def room_holdings(self, info):
        """Per template index: the shared holding merged with the template's own."""
        templates = (info["data"] or {}).get("templates") or [{"template": 0}]
        result = []
        for entry in templates:
            index = entry.get("template", 0)
            own = info["templates"].get(index, self.empty_holding())
            merged = self.empty_holding()
            for part in (info["shared"] or self.empty_holding(), own):
                for guid, (count, awake) in part["units"].items():
                    slot = merged["units"].setdefault(guid, [0, awake])
                    slot[0] += count
                    slot[1] = min(slot[1], awake)
                merged["spots"] += part["spots"]
                for key, count in part["objects"].items():
                    merged["objects"][key] = merged["objects"].get(key, 0) + count
                merged["deployments"] |= part["deployments"]
            merged["objectives"] = own.get("objectives", [])
            result.append((entry, merged, index in info["templates"]))
        return result

    # --- the library ---
    def room_library(self):
        return [g for g in (self.c.library("DungeonLibrary", "roomsData") or []) if isinstance(g, str)]

    def pool(self, tileset, room_type):
        rooms = []
        for guid in self.room_library():
            data = self.c.get(guid)
            if data and data.get("tileset") == tileset and data.get("roomType", 0) == room_type and guid not in rooms:
                rooms.append(guid)
        return sorted(rooms, key=self.sort_name)

    def spawn_config(self, mission):
        guid = mission.get("randomSpawnConfig") or self.c.library("DungeonLibrary", "defaultRandomSpawnConfig")
        return self.c.get(guid)

    @staticmethod
    def has_fight(event):
        return '"DungeonEventDialogActionFight"' in json.dumps(event) or event.get("eventType") == EVENT_TYPE_FIGHT

    def mission_events(self, mission):
        """The events a mission's map can hold, as (source, event or None, guid, note)."""
        if mission.get("isDlcSchismar"):
            return []
        config = self.c.get(self.c.library("MissionLibrary", "events")) or {}
        objective = mission.get("primaryObjective") or {}
        objective_events = list((objective.get("completeSpecificsEvents") or {}).get("dungeonEvents") or [])
        listed = [("start event", g, "") for g in config.get("startEvents") or []]
        listed += [("objective", g, "") for g in objective_events]
        listed += [("story event", g, "") for g in mission.get("customEvents") or []]
        objective_fights = sum(1 for g in objective_events if (self.c.get(g) or {}).get("eventType") == EVENT_TYPE_FIGHT)
        generic = max(0, 1 - objective_fights) + int(mission.get("minAutoFights", 0) or 0)
        limit = int(mission.get("extraFightMax", 0) or 0) if mission.get("limitExtraFight") else None
        if limit is not None:
            generic = min(generic, max(0, limit))
        # The campaign's difficulty may add fights to any mission but a lord's or the tutorial.
        if not mission.get("isSectorBoss") and not mission.get("isTutorial") and (limit is None or limit > 0):
            note = "" if generic > 0 else " (only with extra fights from the campaign options)"
            listed += [("fight event", g, note) for g in config.get("fightEvents") or []]
        if int(mission.get("minGlyphEvents", 0) or 0) > 0:
            listed += [("glyph event", g, "") for g in config.get("glyphEvents") or []]
        if config.get("openedDoorEvent"):
            listed.append(("door event", config["openedDoorEvent"], ""))
        # Events that an event leads to are held by the same map.
        result, seen = [], set()
        stack = list(reversed(listed))
        while stack:
            source, guid, note = stack.pop()
            if guid in seen:
                continue
            seen.add(guid)
            event = self.c.get(guid)
            result.append((source, event, guid, note))
            if event is not None:
                for inner in reversed(list(guids_in({k: v for k, v in event.items() if k != "guid"}))):
                    if (self.c.get(inner) or {}).get("type") == "DungeonEvent":
                        stack.append(("event led to", inner, note))
        return result

    def mission_draws(self, mission):
        """The fights a mission places and the rooms each can draw: (source, pool text, rooms)."""
        if mission.get("isDlcSchismar"):
            # A mission of the second pack is one arena: no map is generated, no event placed.
            arena = mission.get("dlcSchismarRoomData")
            return [("the mission's arena", "named room", [arena] if arena else [])]
        draws = []
        for source, event, guid, note in self.mission_events(mission):
            if event is None:
                draws.append(("%s unknown `%s`" % (source, guid), "-", []))
            elif self.has_fight(event):
                draws.append(self.event_draw(mission, event, "%s %s%s" % (source, self.c.label(event), note)))
        return draws

    def event_draw(self, mission, event, source):
        if event.get("constrainRoom") and event.get("roomData"):
            return (source, "named room", [event["roomData"]])
        room_type = event.get("roomType", 0) if event.get("constrainRoomType") else 0
        tileset = mission.get("tileset", 0)
        text = "%s %s rooms" % (TILESETS.get(tileset, tileset), ROOM_TYPES.get(room_type, room_type))
        return (source, text, self.pool(tileset, room_type))

    # --- campaign ---
    def campaign(self):
        steps = []
        tutorial = self.c.get(self.c.library("StoryLibrary", "tutorialDungeon"))
        tutorial_mission = self.c.get((tutorial or {}).get("mission"))
        if tutorial_mission:
            steps.append(tutorial_mission)
        config = self.c.get(self.c.library("MissionLibrary", "missions")) or {}
        for guid in config.get("missions") or []:
            mission = self.c.get(guid)
            if mission is not None and mission not in steps:
                steps.append(mission)
        return steps, config

    def mission_meetings(self, mission, position, place):
        config = self.spawn_config(mission) or {}
        fielded = self.fielded.setdefault(mission["guid"], set())
        for _, _, rooms in self.mission_draws(mission):
            for guid in rooms:
                info = self.room(guid)
                if info["data"] is None:
                    continue
                self.rooms_drawn.add(guid)
                room_place = "room `%s`" % info["data"].get("name")
                for _, holding, _ in self.room_holdings(info):
                    for unit in holding["units"]:
                        if self.c.get(unit):
                            self.meet(self.c.get(unit), position, place, room_place)
                            fielded.add(self.c.label(self.c.get(unit)))
                    for key, count in holding["objects"].items():
                        self.meetings.setdefault(key, []).append((position, place, room_place))
                        fielded.add(next(n for k, _, n in SCENE_OBJECTS if k == key))
                    lists = (["deployments"] if holding["spots"] else []) + sorted(holding["deployments"])
                    for list_name in lists:
                        for unit in self.deployment_units(config, list_name):
                            if self.c.get(unit):
                                self.meet(self.c.get(unit), position, place, room_place + " (spawned)")
                                fielded.add(self.c.label(self.c.get(unit)))

    def event_meetings(self, mission, position, place):
        for _, event, _, _ in self.mission_events(mission):
            if event is None:
                continue
            for guid in guids_in({k: v for k, v in event.items() if k != "guid"}):
                asset = self.c.get(guid)
                if asset is not None and asset.get("type") not in ("DungeonEvent", "RoomData", "Glyph"):
                    self.meet(asset, position, place, "event %s" % self.c.label(event))

    @staticmethod
    def deployment_units(config, list_name):
        units = []
        for deployment in config.get(list_name) or []:
            entries = deployment.get("entitiesData") or deployment.get("entities") or []
            for entry in entries:
                # A unit record ({"type", "dataBase"}, maybe under "entity") or a definition's GUID.
                entity = entry.get("entity", entry) if isinstance(entry, dict) else {}
                guid = entity.get("dataBase") if isinstance(entity, dict) else None
                if isinstance(entry, str):
                    guid = entry
                if isinstance(guid, str) and guid not in units:
                    units.append(guid)
        return units

    def hub_meetings(self):
        lib = lambda field: self.c.library("CindralLibrary", field) or []
        for guid in lib("newGameForgewrights"):
            if self.c.get(guid):
                self.meet(self.c.get(guid), 0, NEW_GAME, "starting commander")
        for field, place in (("newGameBlueprints", "starting blueprint"),
                             ("newGameTroopBlueprint", "starting troop"),
                             ("newGameShipSkill", "starting ship skill")):
            for guid in lib(field):
                if self.c.get(guid):
                    self.meet(self.c.get(guid), 0, NEW_GAME, place)
        for field, place in (("weaponBlueprints", "weapons tab"),
                             ("backpackBlueprints", "support tab"),
                             ("allTroopBlueprints", "troops tab"),
                             ("randomShipSkills", "ship tab"),
                             ("forgewrightShipSkills", "ship tab")):
            for guid in lib(field):
                if self.c.get(guid):
                    self.meet(self.c.get(guid), 0, RESEARCH, place)
        tree = self.c.get(self.c.library("CindralLibrary", "skillTreeConfig"))
        if tree:
            self.meet(tree, 0, "Team window", "commander skill tree")
        canticles = self.c.get(self.c.library("CindralLibrary", "canticleConfig")) or {}
        for guid in canticles.get("canticles") or []:
            canticle = self.c.get(guid)
            if canticle:
                self.meetings.setdefault(guid, []).append((0, RESEARCH, "canticles tab" + self.unlock_text(canticle)))

    @staticmethod
    def unlock_text(canticle):
        objective = canticle.get("unlockObjective")
        if not isinstance(objective, dict):
            return ""
        kind = objective.get("$type", "").replace("CanticleUnlockObjective", "")
        values = ", ".join("%s %s" % (k, v) for k, v in sorted(objective.items()) if k != "$type")
        return " (earned: %s%s)" % (kind, " " + values if values else "")

    def reward_picks(self, reward):
        """What a mission reward can pay: its set item, or the items its quality window can draw."""
        interval = self.c.get(self.c.library("CindralLibrary", "gameplayConfig")) or {}
        interval = float(interval.get("rewardRandomInterval", 0.0) or 0.0)
        kind = reward.get("$type", "")
        if kind == "MissionRewardBlueprint":
            fields = []
            if reward.get("isWeapon") or not reward.get("isBackpack"):
                fields.append("weaponBlueprints")
            if reward.get("isBackpack") or not reward.get("isWeapon"):
                fields.append("backpackBlueprints")
            candidates = [g for f in fields for g in (self.c.library("CindralLibrary", f) or [])]
            return self.quality_window(candidates, reward, interval, "overridedBlueprint", "overrideBlueprint")
        if kind == "MissionRewardTroop":
            return self.quality_window(self.c.library("CindralLibrary", "allTroopBlueprints") or [], reward,
                                       interval, "overridedTroopBlueprint", "overrideTroopBlueprint")
        if kind == "MissionRewardShipSkill":
            return self.quality_window(self.c.library("CindralLibrary", "randomShipSkills") or [], reward,
                                       interval, "overridedShipSkill", "overrideShipSkill")
        if kind == "MissionRewardForgewright":
            return [reward.get("forgewrightDataBase")]
        return []

    def reward_meetings(self, mission, position, place):
        objective = mission.get("primaryObjective") or {}
        for reward in objective.get("rewards") or []:
            for guid in self.reward_picks(reward):
                if self.c.get(guid):
                    self.meet(self.c.get(guid), position, place, "reward")

    def quality_window(self, candidates, reward, interval, override_field, override_flag):
        if reward.get(override_flag):
            return [reward.get(override_field)]
        quality = float(reward.get("quality", 0.0) or 0.0)
        # What a new game owns already is never drawn (what earlier runs won may not be either).
        owned = set()
        for field in ("newGameBlueprints", "newGameTroopBlueprint", "newGameShipSkill"):
            owned.update(g for g in self.c.library("CindralLibrary", field) or [] if isinstance(g, str))
        assets = [self.c.get(g) for g in candidates if self.c.get(g) and g not in owned]
        inside = [a for a in assets if abs(float(a.get("quality", 0.0)) - quality) <= interval + 1e-9]
        if inside:
            return [a["guid"] for a in inside]
        below = [a for a in assets if float(a.get("quality", 0.0)) < quality]
        if below:
            return [max(below, key=lambda a: float(a.get("quality", 0.0)))["guid"]]
        above = [a for a in assets if float(a.get("quality", 0.0)) > quality]
        return [min(above, key=lambda a: float(a.get("quality", 0.0)))["guid"]] if above else []

    # --- output ---
    def write(self):
        c = self.c
        out = []
        add = out.append
        steps, campaign_config = self.campaign()
        tutorial_guid = steps[0]["guid"] if steps and steps[0].get("isTutorial") else None

        self.hub_meetings()
        for index, mission in enumerate(steps):
            position = index + 1
            place = "%d. %s" % (position, c.label(mission))
            self.mission_meetings(mission, position, place)
            self.event_meetings(mission, position, place)
            self.reward_meetings(mission, position, place)

        add("# Content map")
        add("")
        add("Generated from `content/` by `scripts/content-map.py`; do not edit by hand. "
            "Regenerate with `python3 scripts/content-map.py`; `python3 scripts/content-map.py --check` "
            "fails when this file is stale.")
        add("")
        add("\"First met\" is the first place in this order: the new game and the hub screens, the tutorial, "
            "then the missions of `%s` in list order. A mission meets every room its fights can draw "
            "(its tileset's pool of the event's room type, or the room the event names), the units and "
            "objects those rooms' templates place, and the units its spawn configuration sends to the "
            "rooms' spawn spots and objects. Rewards meet what their quality window can draw." %
            campaign_config.get("name", "MissionConfig"))
        add("")

        add("## Campaign order")
        add("")
        for index, mission in enumerate(steps):
            add("%d. %s: %s, %s" % (index + 1, "Tutorial" if mission["guid"] == tutorial_guid else "Mission",
                                    c.label(mission), self.sector_name(mission.get("tileset"))))
        add("")

        self.write_sectors(add, steps, tutorial_guid)
        self.write_rooms(add)
        self.write_spawn_configs(add)
        self.write_first_met(add)
        return "\n".join(out).rstrip("\n") + "\n"

    def sectors(self):
        result = {}
        for guid in self.c.library("CindralLibrary", "sectorConfigs") or []:
            sector = self.c.get(guid)
            if sector:
                result[sector.get("sector")] = sector
        return result

    def sector_name(self, tileset):
        sector = self.sectors().get(tileset)
        return "sector %s" % self.c.label(sector) if sector else "tileset %s" % TILESETS.get(tileset, tileset)

    def main_giver(self, steps):
        final = self.c.get(self.c.library("StoryLibrary", "lordVelkhorMission"))
        return (final or (steps[-1] if steps else {})).get("missionGiver")

    def write_sectors(self, add, steps, tutorial_guid):
        c = self.c
        add("## Sectors and their missions")
        add("")
        main_giver = self.main_giver(steps)
        by_tileset = {}
        for mission in steps:
            by_tileset.setdefault(mission.get("tileset", 0), []).append(mission)
        sectors = self.sectors()
        for tileset in sorted(set(by_tileset) | set(sectors)):
            sector = sectors.get(tileset)
            if sector:
                add("### Sector %s: %s (tileset %s)" % (sector.get("sector"), c.label(sector), TILESETS.get(tileset, tileset)))
            else:
                add("### Tileset %s (no sector)" % TILESETS.get(tileset, tileset))
            add("")
            missions = by_tileset.get(tileset, [])
            if not missions:
                add("No campaign mission is set in this sector.")
                add("")
            for mission in missions:
                self.write_mission(add, mission, mission["guid"] == tutorial_guid, main_giver, steps)
        others = [a for a in self.c.assets.values() if a.get("type") == "Mission" and a not in steps]
        if others:
            add("### Missions outside the campaign")
            add("")
            add("No mission list the campaign offers holds these: a player never meets them.")
            add("")
            for mission in sorted(others, key=lambda a: a.get("name", "")):
                add("- %s, %s (`%s`)" % (c.label(mission), self.sector_name(mission.get("tileset")), mission["_file"]))
            add("")

    def write_mission(self, add, mission, is_tutorial, main_giver, steps):
        c = self.c
        if is_tutorial:
            role = "tutorial"
        elif mission.get("isSectorBoss"):
            role = "main, sector lord"
        elif mission.get("missionGiver") != main_giver:
            role = "side"
        else:
            role = "main"
        add("#### %s (%s)" % (c.label(mission), role))
        add("")
        add("- Giver: %s" % c.ref(mission.get("missionGiver")) if mission.get("missionGiver") else "- Giver: none")
        needs = []
        for guid in mission.get("requiredMissions") or []:
            needs.append("after %s" % c.ref(guid))
        if float(mission.get("vexilAwakeningRequirement", 0) or 0) > 0:
            needs.append("countdown at least %g" % float(mission["vexilAwakeningRequirement"]))
        for guid in mission.get("additionalRequirements") or []:
            needs.append("requirement %s" % c.ref(guid))
        if mission.get("isDlcSchismar"):
            needs.append("the second pack's campaign option")
        if is_tutorial:
            needs.append("a new game with the tutorial")
        add("- Offered: %s" % ("; ".join(needs) if needs else "from the start"))
        objective = mission.get("primaryObjective") or {}
        specifics = objective.get("completeSpecificsEvents") or {}
        name = c.term(specifics.get("objectiveName")) or specifics.get("objectiveName") or "(none)"
        events = ", ".join(c.ref(g) for g in specifics.get("dungeonEvents") or []) or "none"
        add("- Objective: %s; events: %s" % (md(name), events))
        add("- Rewards: %s" % (", ".join(self.reward_text(r) for r in objective.get("rewards") or []) or "none"))
        config = self.spawn_config(mission)
        add("- Spawn configuration: %s" % (c.label(config) if config else "none"))
        draws = self.mission_draws(mission)
        if not draws:
            add("- Rooms drawn: none")
            add("")
            return
        add("")
        add("| Fight | Pool | Rooms |")
        add("|---|---|---|")
        for source, pool, rooms in draws:
            names = ", ".join(self.room_name(g) for g in rooms) or "**empty pool**"
            add("| %s | %s | %s |" % (source, pool, names))
        add("")
        fielded = sorted(self.fielded.get(mission["guid"], ()), key=str.lower)
        add("Its rooms can hold: %s." % (", ".join(fielded) if fielded else "nothing (no drawn room has a scene)"))
        add("")

    def room_name(self, guid):
        data = self.c.get(guid)
        return "`%s`" % data.get("name") if data else "unknown `%s`" % guid

    def reward_text(self, reward):
        kind = reward.get("$type", "")
        if kind == "MissionRewardData":
            currency = self.c.term("HUB/Research_Cost") or "currency"
            if reward.get("overrideData"):
                return "%s %s" % (reward.get("overridedData"), currency)
            config = self.c.get(self.c.library("CindralLibrary", "gameplayConfig")) or {}
            return "%s to %s %s" % (config.get("rewardMissionNoctrineMin"), config.get("rewardMissionNoctrineMax"), currency)
        what = {"MissionRewardBlueprint": "blueprint", "MissionRewardTroop": "troop blueprint",
                "MissionRewardShipSkill": "ship skill", "MissionRewardForgewright": "commander"}.get(kind, kind)
        if kind == "MissionRewardBlueprint":
            what = "weapon blueprint" if reward.get("isWeapon") else "support blueprint" if reward.get("isBackpack") else what
        for flag, field in (("overrideBlueprint", "overridedBlueprint"), ("overrideTroopBlueprint", "overridedTroopBlueprint"),
                            ("overrideShipSkill", "overridedShipSkill")):
            if reward.get(flag):
                return "%s %s" % (what, self.c.ref(reward.get(field)))
        if kind == "MissionRewardForgewright":
            return "%s %s" % (what, self.c.ref(reward.get("forgewrightDataBase")))
        picks = ", ".join(self.c.ref(g) for g in self.reward_picks(reward)) or "nothing to draw"
        return "%s (quality %g: %s)" % (what, float(reward.get("quality", 0) or 0), picks)

    def write_rooms(self, add):
        c = self.c
        add("## Rooms")
        add("")
        add("Every room definition, per template: the units and objects its scene places (xN: how many; "
            "awake N: only from that awakening level) and its spawn spots, which the mission's spawn "
            "configuration fills.")
        add("")
        rooms = sorted((a for a in c.assets.values() if a.get("type") == "RoomData"),
                       key=lambda a: (a.get("tileset", 0), a.get("roomType", 0), a.get("name", "")))
        in_library = set(self.room_library())
        for data in rooms:
            info = self.room(data["guid"])
            notes = []
            if data["guid"] not in in_library:
                notes.append("not in the room library")
            if data["guid"] not in self.rooms_drawn:
                notes.append("no campaign mission draws it")
            if info["scene"] is None:
                notes.append("**scene `content/scenes/%s.json` missing**" % data.get("name"))
            add("### `%s` (%s %s room)%s" % (data.get("name"), TILESETS.get(data.get("tileset"), data.get("tileset")),
                                             ROOM_TYPES.get(data.get("roomType", 0), data.get("roomType")),
                                             ": " + "; ".join(notes) if notes else ""))
            add("")
            if info["scene"] is None:
                continue
            for entry, holding, authored in self.room_holdings(info):
                conditions = []
                if entry.get("awakeningConstraint"):
                    conditions.append("from countdown %s" % entry.get("awakeningConstraintValue"))
                if entry.get("armyCapacityConstraint"):
                    conditions.append("army capacity %s" % entry.get("armyCapacityConstraintValue"))
                groups = {ENEMY: [], BOSS: [], OBJECT: [], PLAYER: [], "other": []}
                for guid, (count, awake) in sorted(holding["units"].items(), key=lambda kv: self.sort_name(kv[0])):
                    asset = c.get(guid)
                    kind = self.kind_of_type.get((asset or {}).get("type"))
                    group = next((g for k, g, _ in UNIT_KINDS if k == kind), "other")
                    text = c.ref(guid) + (" x%d" % count if count > 1 else "") + (" (awake %s)" % awake if awake else "")
                    groups[group].append(text)
                for key, count in sorted(holding["objects"].items()):
                    name = next(n for k, _, n in SCENE_OBJECTS if k == key)
                    groups[OBJECT].append(name + (" x%d" % count if count > 1 else ""))
                parts = ["%s: %s" % (g.lower() if g != PLAYER else "the player's units", ", ".join(groups[g]))
                         for g in (BOSS, ENEMY, OBJECT, PLAYER, "other") if groups[g]]
                if holding["spots"]:
                    parts.append("%d spawn spots" % holding["spots"])
                if holding.get("objectives"):
                    parts.append("objective %s" % ", ".join(o.replace("Objective", "", 1) for o in holding["objectives"]))
                if not authored:
                    parts.append("**the scene has no template %s**" % entry.get("template", 0))
                add("- Template %s%s: %s" % (entry.get("template", 0), " (%s)" % ", ".join(conditions) if conditions else "",
                                             "; ".join(parts) if parts else "nothing placed"))
            add("")

    def write_spawn_configs(self, add):
        c = self.c
        add("## Spawn configurations")
        add("")
        add("What a mission's spawn configuration sends: the units for a room's spawn spots (with their "
            "point cost and the least and most of them per fight), and per map object the units it brings in.")
        add("")
        configs = sorted((a for a in c.assets.values() if a.get("type") == "RandomSpawnConfig"), key=lambda a: a.get("name", ""))
        default = self.c.library("DungeonLibrary", "defaultRandomSpawnConfig")
        for config in configs:
            add("### %s%s" % (c.label(config), " (the default)" if config["guid"] == default else ""))
            add("")
            lines = 0
            for index, deployment in enumerate(config.get("deployments") or []):
                entries = []
                for entry in deployment.get("entitiesData") or []:
                    entity = entry.get("entity") or {}
                    entries.append("%s (%s points, %s to %s)" % (c.ref(entity.get("dataBase")), entry.get("point"),
                                                                 entry.get("min"), entry.get("max")))
                add("- Spawn spots, draw %d: %s" % (index + 1, ", ".join(entries) or "nothing"))
                lines += 1
            for list_name in sorted(set(OBJECT_DEPLOYMENTS.values())):
                units = self.deployment_units(config, list_name)
                if units:
                    add("- %s: %s" % (list_name, ", ".join(c.ref(g) for g in units)))
                    lines += 1
            if not lines:
                add("- sends nothing")
            add("")

    def sort_name(self, guid):
        asset = self.c.get(guid)
        return (asset.get("name", "") if asset else "~", guid)

    def first(self, key):
        found = self.meetings.get(key)
        if not found:
            return None, []
        ordered = sorted(set(found))
        first_position = ordered[0][0]
        at_first = {}
        for pos, where, detail in ordered:
            if pos == first_position and detail not in at_first.setdefault(where, []):
                at_first[where].append(detail)
        first = ["%s: %s" % (where, ", ".join(details)) for where, details in sorted(at_first.items())]
        # Later meetings by their number in the campaign order (or the hub screen's name).
        later = []
        for pos, where, _ in ordered:
            short = where.split(".", 1)[0] if where[:1].isdigit() else where
            if pos != first_position and short not in later:
                later.append(short)
        return first, later

    def write_first_met(self, add):
        c = self.c
        missing = []
        add("## Where a player first meets each kind")
        add("")
        by_group = {}
        for kind, group, types in UNIT_KINDS:
            definitions = sorted((a for a in c.assets.values() if a.get("type") in types), key=lambda a: a.get("name", ""))
            by_group.setdefault(group, []).append((kind, definitions))
        for group in (ENEMY, BOSS, OBJECT, PLAYER):
            add("### %s" % group)
            add("")
            add("| Kind | Definition | First met | Also met in (campaign order) |")
            add("|---|---|---|---|")
            for kind, definitions in by_group[group]:
                if not definitions:
                    add("| `%s` | none | - | - |" % kind)
                    missing.append((group, "`%s`: no definition" % kind))
                for asset in definitions:
                    first, later = self.first(asset["guid"])
                    if first is None:
                        missing.append((group, "`%s`: %s" % (kind, c.label(asset))))
                    add("| `%s` | %s | %s | %s |" % (kind, c.label(asset), "<br>".join(first) if first else "**not met**",
                                                  ", ".join(later) or "-"))
            if group == OBJECT:
                for key, _, name in SCENE_OBJECTS:
                    first, later = self.first(key)
                    if first is None:
                        missing.append((group, "%s (scene object)" % name))
                    add("| `%s` | %s (scene object) | %s | %s |" % (key, name, "<br>".join(first) if first else "**not met**",
                                                                 ", ".join(later) or "-"))
            add("")
        for title, types in (("Abilities", ("Skill",)), ("Canticles", ("Canticle",)), ("Blueprints", ("Blueprint", "TroopBlueprint"))):
            add("### %s" % title)
            add("")
            add("| Name | File | First met | Also met in (campaign order) |")
            add("|---|---|---|---|")
            for asset in sorted((a for a in c.assets.values() if a.get("type") in types), key=lambda a: (a["_file"])):
                first, later = self.first(asset["guid"])
                if first is None:
                    missing.append((title, "%s (`%s`)" % (c.label(asset), asset["_file"])))
                add("| %s | `%s` | %s | %s |" % (c.label(asset), asset["_file"], "<br>".join(first) if first else "**not met**",
                                                ", ".join(later) or "-"))
            add("")
        self.write_endings(add, missing)
        add("## Not met anywhere yet")
        add("")
        if not missing:
            add("Every kind has a place.")
        group_order = [ENEMY, BOSS, OBJECT, PLAYER, "Abilities", "Canticles", "Blueprints", "Endings"]
        for group in group_order:
            items = [text for g, text in missing if g == group]
            if not items:
                continue
            add("### %s" % group)
            add("")
            for text in items:
                add("- %s" % text)
            add("")

    def write_endings(self, add, missing):
        c = self.c
        add("### Endings")
        add("")
        story = lambda field: self.c.library("StoryLibrary", field)
        steps, _ = self.campaign()
        final = c.get(story("lordVelkhorMission"))
        final_in = final is not None and final in steps
        malvessa = [g for g in story("malvessaMissions") or [] if c.get(g)]
        teloran = [g for g in story("teloranMissions") or [] if c.get(g)]
        in_campaign = lambda guids: all(c.get(g) in steps for g in guids)
        names = lambda guids: ", ".join(c.ref(g) for g in guids) or "none"
        final_name = c.label(final) if final else "the final mission (none named)"
        last_pack = [m for m in steps if m.get("isLastDlcSchismarMission")]
        rules = {
            "endingVictoryMalvessa": (final_in and in_campaign(malvessa),
                                      "win %s with every mission of the first ending list done (%s)%s" % (
                                          final_name, names(malvessa), "; the list is empty, so every final victory ends here" if not malvessa else "")),
            "endingVictoryTeloran": (final_in and bool(malvessa) and in_campaign(teloran),
                                     "win %s with a mission of the first list undone and every mission of the second list done (%s)" % (
                                         final_name, names(teloran))),
            "endingVictory": (final_in and bool(malvessa) and bool(teloran),
                              "win %s with a mission of each ending list undone" % final_name),
            "endingDefeat": (final_in, "lose %s, or lose the last commander with permanent death on" % final_name),
            "endingVictoryDlcSchismar": (bool(last_pack), "finish %s" % (", ".join(c.label(m) for m in last_pack)
                                                                       or "the second pack's last mission (none is marked)")),
        }
        add("| Ending | Scene | Reached when | Reachable |")
        add("|---|---|---|---|")
        for state, scene_name in ENDINGS:
            reachable, text = rules[state]
            scene = c.scene(scene_name)
            if scene is None:
                reachable = False
                text += "; **scene missing**"
            if not reachable:
                missing.append(("Endings", "`%s` (%s)" % (state, scene_name)))
            add("| `%s` | `%s` | %s | %s |" % (state, scene_name, md(text), "yes" if reachable else "**no**"))
        add("")


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Write the content map docs/content.md from content/.")
    parser.add_argument("--content", default=os.path.join(here, "content"), help="content folder (default: content/)")
    parser.add_argument("--output", default=os.path.join(here, "docs", "content.md"), help="map to write or check")
    parser.add_argument("--check", action="store_true", help="exit 1 when the map on disk is not what would be written")
    args = parser.parse_args()

    text = Map(Content(args.content)).write()
    if args.check:
        current = None
        if os.path.exists(args.output):
            with open(args.output, encoding="utf-8") as handle:
                current = handle.read()
        if current != text:
            sys.stderr.write("%s is stale: run python3 scripts/content-map.py\n" % os.path.relpath(args.output))
            return 1
        return 0
    os.makedirs(os.path.dirname(args.output), exist_ok=True)
    with open(args.output, "w", encoding="utf-8", newline="\n") as handle:
        handle.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
