"""The columns of the story's tables, as src/core/content reads them, and what each refers to.

A column is written "name" or "name*N" for the numbered columns name1 to nameN.
"""

from dataclasses import dataclass


@dataclass(frozen=True)
class Column:
    kind: type  # float takes whole numbers too.
    many: bool = False  # An array of them.
    refers: str | None = None  # A table, "word", "sprite" or "clip". 0 or less, or an empty text, refers to nothing.
    forms: tuple[str, ...] = ("{}",)  # The sprites' names that the game makes of the value.
    values: range | None = None
    required: bool = False


INT, FLOAT, TEXT, BOOL = Column(int), Column(float), Column(str), Column(bool)
WORD, SPRITE, CLIP = Column(int, refers="word"), Column(str, refers="sprite"), Column(str, refers="clip")
LEVEL = Column(int, refers="Favorability")


def _id(table: str, **options: bool) -> Column:
    return Column(int, refers=table, **options)


def _kinds(count: int) -> Column:
    return Column(int, values=range(1, count + 1), required=True)


def _sprites(*forms: str) -> Column:
    return Column(str, refers="sprite", forms=forms)


def _table(columns: dict[str, Column]) -> dict[str, Column]:
    expanded = {}
    for names, column in columns.items():
        for entry in names.split():
            name, _, count = entry.partition("*")
            expanded |= {f"{name}{digit}": column for digit in (range(1, int(count) + 1) if count else [""])}
    return expanded


_COUNTER = {"name": WORD, "initialValue targetValue": INT, "dramaId": _id("Drama", many=True, required=True)}

_COLUMNS = {
    "Achievement": {"name text": WORD, "target": TEXT, "icon": SPRITE, "reward": INT},
    "Chapter": {
        "chaptername": WORD,
        "type": _kinds(2),
        "normalIcon selectIcon progress_undone progress_done progress_reward": SPRITE,
        "openId": _id("Story"),
        "endId": _id("Story", many=True),
        "falseName reward*4 day*2": INT,
        "falseIcon": TEXT,
    },
    "ChapterEnd": {"CharacterId": _id("Character", required=True), "Level": LEVEL, "portraitW portraitP": SPRITE},
    "Character": {
        "icon": _sprites("Chapter/{}", "Chapter/{}_gray"),
        "favorEventIcon": _sprites("Storyline/{}"),
        "name age birthday star bloodType career text*6": WORD,
        "initialLove sort": INT,
        "unlock unlock*6": _id("Story"),
        "portraitlittle*5 portrait*5 portraitlevelup*5 picture*6": SPRITE,
        "normalIcon highlightIcon selectIcon normalIconTitbits selectIconTitbits": SPRITE,
        "portraitunlock*5": LEVEL,
        "moment*6": CLIP,
    },
    "Clue": {
        "name loadingtext text": WORD,
        "type": _kinds(2),
        "videoId": CLIP,
        "loadingTime": INT,
        "icon": _sprites("Clue/{}"),
        "x y": FLOAT,
        "elementIcon": TEXT,
    },
    "Combination": _COUNTER,
    "CSTips": {"desc": WORD, "bg bottomBg": SPRITE, "time duration": FLOAT},
    "Drama": {
        "storyId": _id("Story", required=True),
        "videoId": Column(str, refers="clip", required=True),
        "taskVideoId": CLIP,
        "task": _kinds(8),
        "SpecialId": Column(int, many=True),
        "position": Column(int, values=range(4)),
        "backgroundType": Column(int, values=range(3)),
        "name elementicon triggerTime transition rewardTime": INT,
        "taskName option*5": WORD,
        "reach reward unlock*5": TEXT,
        "next*5 passNextId failNextId": _id("Drama"),
        "csTipsId": _id("CSTips"),
    },
    "Element": {"name icon": TEXT},
    "Ending": {"type": _kinds(3), "video": CLIP, "title text": WORD, "character": _id("Character")},
    "Favorability": {"name": WORD, "text number": INT},
    "Message": {
        "dramaId": _id("Drama", required=True),
        "owner": _kinds(2),
        "contentType": _kinds(3),
        "name txt": WORD,
        "icon avatar picture": SPRITE,
        "mov": CLIP,
        "teamId senderType time option*2": INT,
        "littlePic": TEXT,
        "next*2 passNextId": _id("Message"),
    },
    "MixedCombination": {**_COUNTER, "Type": _kinds(2), "showSuccess": BOOL},
    "Qte": {"key": WORD, "reaction time": FLOAT, "position": Column(float, many=True)},
    "Story": {
        "chapter": _id("Chapter", required=True),
        "combination": Column(int, values=range(3)),
        "relativeId": Column(int, required=True),
        "name": TEXT,
        "type": _kinds(5),
        "icon": SPRITE,
        "lovePoint": INT,
        "endingID": _id("Ending"),
    },
    "Titbits": {
        "character": _id("Character", required=True),
        "name": WORD,
        "video": CLIP,
        "picture": SPRITE,
        "unlock": LEVEL,
        "unlockPay sort": INT,
    },
    "Video": {"Name Url": TEXT, "Chapter": INT},
}

COLUMNS = {table: _table(columns) for table, columns in _COLUMNS.items()}
