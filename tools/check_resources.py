#!/usr/bin/env python3
"""Checks the game's data files under resources/ against the formats the game reads.

Builds the packaged database from resources/Data/app_data.sql in memory and checks the JSON data
(slogans, leaderboards, goal records, mode lists, weekly challenges, field themes) against it:
known members only, enumeration names, team abbreviations and outfit ids that exist, descending
weekly thresholds. Prints every problem found and exits with 1 when there was any.

Usage: python3 tools/check_resources.py [resources folder]
"""

import json
import math
import re
import sqlite3
import sys
from pathlib import Path

CHALLENGE_TYPES = [
    "Kicking", "Throwing", "Running", "Drive", "ThrowingAccuracy", "Catching", "Interception", "Tutorial",
    "GhostRush", "FrozenTeammateFireball", "Snowballfight", "FlamingFootballMayhem", "QuickPassing",
    "InvisibleDefense", "Upright", "GiantKnockdown", "TheFieldIsGlue", "ConveyorBelts", "MovingEndZones",
    "RunningbackBodyguard",
]
ARCADE_TYPES = CHALLENGE_TYPES[:7]
POWERUP_TYPES = ["NONE", "Speed", "Flight", "Fireballs", "Invisiblity", "Stealth", "FrozenTeammateFireball",
                 "InvisibleDefense"]
GOAL_TYPES = ["Touchdown", "Yards", "Score", "FieldGoal", "Attempts"]
DIFFICULTIES = ["Easy", "Medium", "Hard"]
POWER_LEVELS = ["Level1", "Level2", "Level3", "Level4"]
DRIVE_GOALS = ["FIELD_GOAL", "TOUCHDOWN", "INTERCEPTION"]
THEME_TYPES = ["Normal", "WinterWonderland"]
# Weekly game ids in rotation order, with the game each one plays.
WEEKLY_GAMES = {
    "FrozenTeammateFireball": "FrozenTeammateFireball", "SnowballFight": "Snowballfight",
    "GhostRush": "GhostRush", "FlamingFootballMayhem": "FlamingFootballMayhem", "Uprights": "Upright",
    "QuickPassing": "QuickPassing", "InvisibleDefense": "InvisibleDefense", "GiantKnockdown": "GiantKnockdown",
    "TheFieldisGlue": "TheFieldIsGlue", "ConveyorBelts": "ConveyorBelts", "MovingEndZones": "MovingEndZones",
    "RunningBackBodyguard": "RunningbackBodyguard",
}
WEEKLY_IDS = list(WEEKLY_GAMES)

TABLE_COLUMNS = {
    "AppVersion": ["version"],
    "KorvoTeamData": ["Id", "FeedId", "FullName", "NickName", "City", "Abbreviation", "BackgroundHex",
                      "AccentHex", "AvatarPrimaryColorHex", "AvatarSecondaryColorHex", "RoomPrimaryColorHex",
                      "RoomSecondaryColorHex", "Venue", "Area"],
    "AvatarOutfitData": ["Id", "Title", "Template", "Cost", "SortOrder"],
}
COLOUR_COLUMNS = TABLE_COLUMNS["KorvoTeamData"][6:12]
CONFERENCE_GUIDS = {"10048700-2018-11e3-adfb-8b5be89651cb", "10048600-2018-c965-e4cc-032fe42f1188"}

GUID = re.compile(r"^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$")
HEX6 = re.compile(r"^[0-9A-Fa-f]{6}$")
ABBREVIATION = re.compile(r"^[A-Z]{2,4}$")
MONTH_DAY_YEAR = re.compile(r"^\d{2}/\d{2}/\d{4}$")

BOOL, INT, TEXT = "bool", "int", "text"

GOAL_MEMBERS = {
    "goalType": GOAL_TYPES, "difficulty": DIFFICULTIES, "driveData": "driveData",
    "superpowerModeDifficulty": POWER_LEVELS, "attemptAmount": INT, "startingYardage": INT,
    "minGoalAmount": INT, "maxGoalAmount": INT, "rewardAmount": INT, "bonusRewardAmount": INT,
    "isSuperPowerActivity": BOOL, "randomizeOpponentTeam": BOOL, "useMyTeam": BOOL,
    "userTeamPowerup": POWERUP_TYPES, "oppTeamPowerup": POWERUP_TYPES, "assignedChallengeType": CHALLENGE_TYPES,
    "playerTeamAbbrev": "team", "oppUlmarTeamAbbrev": "team", "oppPerrikTeamAbbrev": "team",
    "goalAmount": INT, "bonusGoalAmount": INT, "isLiveData": BOOL, "completedChallenge": BOOL,
    "korvoDriveData": "korvoDriveData",
}
DRIVE_DATA_MEMBERS = {
    "driveID": "guid", "startingYardageLine": INT, "totalPlays": INT, "targetResult": DRIVE_GOALS,
    "wasPreviouslyCompleted": BOOL, "warmupChallenge": BOOL, "wasSkipped": BOOL,
}
# The league drive record as read from JSON (its JSON member names).
KORVO_DRIVE_MEMBERS = {
    "id": "guid", "startYardLineSide": TEXT, "startYardLineNumber": INT, "endYardLineSide": TEXT,
    "endYardLineNumber": INT, "yards": INT, "playCount": INT, "yardsPenalized": INT, "endTransition": TEXT,
}
LEADERBOARD_MEMBERS = {"name": TEXT, "score": INT, "skintone": INT, "team": "team", "outfit": INT, "gender": TEXT}
WEEKLY_MEMBERS = {"ID": WEEKLY_IDS, "WeeklyChallengeName": TEXT, "ImagePath": TEXT, "ThumbnailPath": TEXT,
                  "ChallengeGoalDataPath": TEXT, "Scores": "scores"}
THEME_MEMBERS = {
    "id": THEME_TYPES, "mainColor": "colour", "alternateColor": "colour", "mainTextColor": "colour",
    "subTextColor": "colour", "joystickRingColor": "colour", "startPlayColor": "colour",
    "buttonIconColor": "colour", "topBar": "path", "uiCameraOverlay": "path", "arcadeTile": "path",
    "challengeTile": "path", "avatarWall": "path", "avatarFloor": "path", "fieldTexture": "path",
    "sidelineTexture": "path", "fieldNumberTexture": "path", "fieldPaintTexture": "path",
    "fieldPaintColor": "colour", "fieldOverlayTemplate": "path", "hideFieldBanners": BOOL,
    "jetFormation": "path", "jumbotron": "path", "skinTextures": "paths", "offensiveTeamSkinTextures": "paths",
    "defensiveTeamSkinTextures": "paths", "cheerleaderSkinTextures": "paths", "refereeSkinTextures": "paths",
    "crowdColorPrimary": "colour", "crowdColorSecondary": "colour", "musicClips": "paths",
    "themedCheckin": BOOL, "skyBox": "path", "startDate": "date", "endDate": "date",
}
THEME_DEFINITION_MEMBERS = {"name": TEXT, "description": TEXT, "asset": "path"}


class Checker:
    def __init__(self, root: Path):
        self.root = root
        self.problems = []
        self.teams = set()
        self.outfits = set()

    def fail(self, where, message):
        self.problems.append(f"{where}: {message}")

    # ---- values ----

    def is_int(self, value):
        return isinstance(value, int) and not isinstance(value, bool)

    def check_value(self, where, name, kind, value):
        at = f"{where}: {name}"
        if isinstance(kind, list):
            if value not in kind:
                self.fail(at, f"{value!r} is not one of {', '.join(kind)}")
        elif kind == BOOL:
            if not isinstance(value, bool):
                self.fail(at, f"{value!r} is not true or false")
        elif kind == INT:
            if not self.is_int(value):
                self.fail(at, f"{value!r} is not a whole number")
        elif kind == TEXT:
            if not isinstance(value, str):
                self.fail(at, f"{value!r} is not text")
        elif kind == "team":
            if not isinstance(value, str) or (value and value not in self.teams):
                self.fail(at, f"{value!r} is not a team abbreviation of the database")
        elif kind == "guid":
            if not isinstance(value, str) or not GUID.match(value):
                self.fail(at, f"{value!r} is not a lower-case GUID")
        elif kind == "colour":
            if not isinstance(value, str) or not HEX6.match(value):
                self.fail(at, f"{value!r} is not six hex digits")
        elif kind == "path":
            if value is not None and (not isinstance(value, str) or not value or value.startswith("/")
                                      or "." in Path(value).name):
                self.fail(at, f"{value!r} is not an extension-less resource path")
        elif kind == "paths":
            if not isinstance(value, list):
                self.fail(at, "is not a list")
            else:
                for i, item in enumerate(value):
                    self.check_value(where, f"{name}[{i}]", "path", item)
        elif kind == "date":
            if not isinstance(value, str) or not MONTH_DAY_YEAR.match(value):
                self.fail(at, f"{value!r} is not month/day/year")
        elif kind == "scores":
            if (not isinstance(value, list) or len(value) != 5 or not all(self.is_int(v) for v in value)):
                self.fail(at, "is not five whole numbers")
            elif any(a <= b for a, b in zip(value, value[1:])) or value[-1] <= 0:
                self.fail(at, f"{value} do not descend strictly to a positive fifth place")
        elif kind == "list":
            if not isinstance(value, list):
                self.fail(at, "is not a list")
        elif kind == "object":
            if not isinstance(value, dict):
                self.fail(at, "is not a JSON object")
        elif kind == "driveData":
            self.check_object(f"{where}: {name}", value, DRIVE_DATA_MEMBERS, required=DRIVE_DATA_MEMBERS)
        elif kind == "korvoDriveData":
            if value is not None:
                self.check_object(f"{where}: {name}", value, KORVO_DRIVE_MEMBERS, required=KORVO_DRIVE_MEMBERS)
        else:
            raise AssertionError(kind)

    def check_object(self, where, obj, members, required=()):
        if not isinstance(obj, dict):
            self.fail(where, "is not a JSON object")
            return False
        for name, value in obj.items():
            if name not in members:
                self.fail(where, f"unknown member {name!r}")
            else:
                self.check_value(where, name, members[name], value)
        for name in required:
            if name not in obj:
                self.fail(where, f"member {name!r} is missing")
        return True

    def load(self, relative):
        path = self.root / relative
        try:
            with path.open(encoding="utf-8") as f:
                return json.load(f)
        except FileNotFoundError:
            self.fail(relative, "missing")
        except (json.JSONDecodeError, UnicodeDecodeError) as e:
            self.fail(relative, f"does not parse: {e}")
        return None

    # ---- database ----

    def check_database(self):
        where = "Data/app_data.sql"
        db = sqlite3.connect(":memory:")
        try:
            db.executescript((self.root / where).read_text(encoding="utf-8"))
        except (OSError, sqlite3.Error) as e:
            self.fail(where, f"does not build: {e}")
            return
        for table, columns in TABLE_COLUMNS.items():
            found = [row[1] for row in db.execute(f"PRAGMA table_info({table})")]
            if found != columns:
                self.fail(where, f"table {table} has columns {found}, expected {columns}")
                return
        versions = [row[0] for row in db.execute("SELECT version FROM AppVersion")]
        if versions != [52]:
            self.fail(where, f"AppVersion holds {versions}, expected exactly one row 52")

        teams = db.execute("SELECT * FROM KorvoTeamData").fetchall()
        if len(teams) != 32:
            self.fail(where, f"{len(teams)} teams, expected 32")
        ids = set()
        for row in teams:
            record = dict(zip(TABLE_COLUMNS["KorvoTeamData"], row))
            at = f"{where}: team {record['Abbreviation']}"
            if not isinstance(record["Abbreviation"], str) or not ABBREVIATION.match(record["Abbreviation"]):
                self.fail(at, "abbreviation is not 2 to 4 upper-case letters")
            if not isinstance(record["Id"], str) or not GUID.match(record["Id"]):
                self.fail(at, f"Id {record['Id']!r} is not a lower-case GUID")
            elif record["Id"] in ids or record["Id"] in CONFERENCE_GUIDS:
                self.fail(at, f"Id {record['Id']} is not unique")
            ids.add(record["Id"])
            for column in COLOUR_COLUMNS:
                if not isinstance(record[column], str) or not HEX6.match(record[column]):
                    self.fail(at, f"{column} {record[column]!r} is not six hex digits")
            for column in ("FeedId", "FullName", "NickName", "City", "Venue", "Area"):
                if not isinstance(record[column], str) or not record[column]:
                    self.fail(at, f"{column} is empty")
            if record["FullName"] != f"{record['City']} {record['NickName']}":
                self.fail(at, "FullName is not the city followed by the nickname")
        self.teams = {row[5] for row in teams}
        by_city = [r[0] for r in db.execute("SELECT Abbreviation FROM KorvoTeamData ORDER BY City")]
        by_abbr = [r[0] for r in db.execute("SELECT Abbreviation FROM KorvoTeamData ORDER BY Abbreviation")]
        by_row = [r[0] for r in db.execute("SELECT Abbreviation FROM KorvoTeamData ORDER BY rowid")]
        if not (by_city == by_abbr == by_row):
            self.fail(where, "row order, city order and abbreviation order of the teams differ")

        outfits = db.execute("SELECT Id, Title, Template, Cost, SortOrder FROM AvatarOutfitData ORDER BY Id").fetchall()
        if [o[0] for o in outfits] != list(range(len(outfits))):
            self.fail(where, "outfit ids do not run from 0 without gaps")
        for oid, title, template, cost, sort_order in outfits:
            at = f"{where}: outfit {oid}"
            if not title:
                self.fail(at, "has no title")
            if not isinstance(template, str) or not template or "_" in template:
                self.fail(at, f"template {template!r} is empty or holds '_'")
            if not self.is_int(cost) or cost < 0 or not self.is_int(sort_order):
                self.fail(at, "cost or sort order is not a whole number of 0 or more")
        generic = [o for o in outfits if o[2] == "Generic"]
        if len(generic) != 1 or generic[0][3] != 0:
            self.fail(where, "the catalogue needs exactly one free outfit with the template Generic")
        if len({o[2] for o in outfits}) != len(outfits):
            self.fail(where, "outfit templates are not unique")
        if not any(o[3] > 0 for o in outfits):
            self.fail(where, "no outfit costs coins (the loot box needs one)")
        self.outfits = {o[0] for o in outfits}

    # ---- JSON tables ----

    def check_slogans(self):
        where = "Data/internal_team_data.json"
        data = self.load(where)
        if not isinstance(data, dict):
            return
        for abbr, value in data.items():
            if abbr not in self.teams:
                self.fail(where, f"{abbr!r} is not a team abbreviation of the database")
            self.check_object(f"{where}: {abbr}", value, {"slogan": TEXT}, required=("slogan",))
        for abbr in sorted(self.teams - set(data)):
            self.fail(where, f"no slogan for {abbr}")

    def check_leaderboards(self):
        for ctype in CHALLENGE_TYPES:
            where = f"Data/LeaderBoardData_{ctype}.json"
            rows = self.load(where)
            if rows is None:
                continue
            if not isinstance(rows, list) or not rows:
                self.fail(where, "is not a non-empty JSON array")
                continue
            for i, row in enumerate(rows):
                at = f"{where}: row {i}"
                if not self.check_object(at, row, LEADERBOARD_MEMBERS, required=LEADERBOARD_MEMBERS):
                    continue
                if row.get("name") in ("", "YOU"):
                    self.fail(at, "name is empty or the player's own row name")
                if row.get("outfit") not in self.outfits:
                    self.fail(at, f"outfit {row.get('outfit')!r} is not an outfit id")
                if row.get("skintone") not in range(8):
                    self.fail(at, f"skintone {row.get('skintone')!r} is not 0 to 7")
                if row.get("gender") not in ("Boy", "Girl"):
                    self.fail(at, f"gender {row.get('gender')!r} is not Boy or Girl")
                if not row.get("team"):
                    self.fail(at, "has no team")
            scores = [r.get("score") for r in rows if isinstance(r, dict)]
            if all(self.is_int(s) for s in scores) and scores != sorted(scores, reverse=True):
                self.fail(where, "rows are not best first")

    def check_goal(self, where, goal, ctype=None):
        if not self.check_object(where, goal, GOAL_MEMBERS, required=("goalType", "attemptAmount",
                                                                       "assignedChallengeType", "goalAmount")):
            return
        if ctype is not None and goal.get("assignedChallengeType") != ctype:
            self.fail(where, f"assignedChallengeType is {goal.get('assignedChallengeType')!r}, expected {ctype}")
        if self.is_int(goal.get("attemptAmount")) and goal["attemptAmount"] < 1:
            self.fail(where, "attemptAmount is below 1")
        if self.is_int(goal.get("goalAmount")) and goal["goalAmount"] < 1:
            self.fail(where, "goalAmount is below 1 (0 would draw a random goal up to 9998)")
        low, high = goal.get("minGoalAmount", 1), goal.get("maxGoalAmount", 9999)
        if self.is_int(low) and self.is_int(high) and low >= high:
            self.fail(where, "minGoalAmount is not below maxGoalAmount")
        for name in ("rewardAmount", "bonusRewardAmount", "bonusGoalAmount", "startingYardage"):
            if self.is_int(goal.get(name)) and goal[name] < 0:
                self.fail(where, f"{name} is negative")
        if self.is_int(goal.get("startingYardage")) and goal["startingYardage"] > 100:
            self.fail(where, "startingYardage lies beyond the field")
        if goal.get("assignedChallengeType") == "Drive":
            drive = goal.get("korvoDriveData")
            if not isinstance(drive, dict) or drive.get("endTransition") not in DRIVE_GOALS:
                self.fail(where, "a drive goal needs korvoDriveData with an endTransition of "
                                 + ", ".join(DRIVE_GOALS))
            elif goal.get("goalType") == "FieldGoal" and drive.get("endTransition") != "FIELD_GOAL":
                self.fail(where, "a field-goal drive must end in FIELD_GOAL, or no kick is offered")

    def check_challenges(self):
        for ctype in ARCADE_TYPES:
            where = f"Challenges/PlayNow/PN{ctype}.json"
            goal = self.load(where)
            if goal is not None:
                self.check_goal(where, goal, ctype)
            where = f"Challenges/Modes/{ctype}.json"
            mode = self.load(where)
            if mode is None:
                continue
            if (not isinstance(mode, dict) or set(mode) != {"useableGoals"}
                    or not isinstance(mode["useableGoals"], list) or not mode["useableGoals"]):
                self.fail(where, "must hold exactly a non-empty useableGoals list")
                continue
            for i, goal in enumerate(mode["useableGoals"]):
                self.check_goal(f"{where}: useableGoals[{i}]", goal, ctype)

        folder = self.root / "Challenges/Types/SuperPoweredTypes"
        seen = {}
        for path in sorted(folder.glob("*.json")):
            where = str(path.relative_to(self.root))
            goal = self.load(where)
            if goal is None:
                continue
            self.check_goal(where, goal)
            key = (goal.get("userTeamPowerup"), goal.get("superpowerModeDifficulty"))
            if key[0] in (None, "NONE"):
                self.fail(where, "a super-power goal needs a userTeamPowerup")
            if key in seen:
                self.fail(where, f"same power-up and level as {seen[key]}")
            seen[key] = where
        if not seen:
            self.fail("Challenges/Types/SuperPoweredTypes", "holds no goal records")

    def check_weekly(self):
        folder = self.root / "WeeklyChallenges"
        found = {}
        for path in sorted(p for p in folder.iterdir() if p.is_file() and p.suffix == ".json"):
            where = str(path.relative_to(self.root))
            weekly = self.load(where)
            if not self.check_object(where, weekly, WEEKLY_MEMBERS, required=WEEKLY_MEMBERS):
                continue
            wid = weekly.get("ID")
            if wid in found:
                self.fail(where, f"ID {wid} is also used by {found[wid]}")
            found[wid] = where
            goal_where = f"WeeklyChallenges/Challenges/{weekly.get('ChallengeGoalDataPath')}.json"
            goal = self.load(goal_where)
            if goal is not None:
                self.check_goal(goal_where, goal, WEEKLY_GAMES.get(wid))
            for name in ("ImagePath", "ThumbnailPath", "ChallengeGoalDataPath", "WeeklyChallengeName"):
                if not weekly.get(name):
                    self.fail(where, f"{name} is empty")
        for wid in WEEKLY_IDS:
            if wid not in found:
                self.fail("WeeklyChallenges", f"no weekly challenge with ID {wid}")

    def check_themes(self):
        where = "FieldThemes/ThemeDefinitions.json"
        data = self.load(where)
        if not self.check_object(where, data, {"themes": "list", "defaultTheme": "object"},
                                 required=("themes", "defaultTheme")):
            return
        definitions = data["themes"] if isinstance(data["themes"], list) else []
        kinds = []
        for i, definition in enumerate(definitions + [data["defaultTheme"]]):
            at = f"{where}: {'defaultTheme' if i == len(definitions) else f'themes[{i}]'}"
            if not self.check_object(at, definition, THEME_DEFINITION_MEMBERS, required=THEME_DEFINITION_MEMBERS):
                continue
            theme_where = f"{definition.get('asset')}.json"
            theme = self.load(theme_where)
            if self.check_object(theme_where, theme, THEME_MEMBERS, required=("id",)) and i < len(definitions):
                kinds.append(theme.get("id"))
        for kind in THEME_TYPES:
            if kind not in kinds:
                self.fail(where, f"no theme of type {kind}")

    def check_all_json_parses(self):
        # Python reads NaN, Infinity and numbers too large for a double; the game's parser does not.
        def finite(text):
            value = float(text)
            if math.isinf(value):
                raise ValueError(f"the number {text} is too large for a double")
            return value

        def no_constant(name):
            raise ValueError(f"{name} is not JSON")

        for path in sorted(self.root.rglob("*.json")):
            try:
                json.loads(path.read_text(encoding="utf-8"), parse_float=finite, parse_constant=no_constant)
            except (ValueError, UnicodeDecodeError) as e:
                self.fail(str(path.relative_to(self.root)), f"does not parse: {e}")

    def run(self):
        self.check_all_json_parses()
        self.check_database()
        self.check_slogans()
        self.check_leaderboards()
        self.check_challenges()
        self.check_weekly()
        self.check_themes()
        return self.problems


def main():
    root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "resources"
    problems = Checker(root).run()
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) in {root}")
        return 1
    print(f"resources in {root}: all checks passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
