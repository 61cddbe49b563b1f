-- Schema of the sample card database "MyRald.mdb".
-- Table and column names are spelled as the program's queries expect them;
-- names are matched without regard to case.  Every key is a whole number.
-- Cards is the hub: Addit and Fulls extend it one-to-one by card_index,
-- the lookup tables hang off Cards, Addit and Fulls.

CREATE TABLE Elements (
    elem_index INTEGER PRIMARY KEY,
    elem_name  TEXT NOT NULL
);

CREATE TABLE Sets (
    set_index INTEGER PRIMARY KEY,
    set_name  TEXT NOT NULL
);

CREATE TABLE Rarity (
    rar_index INTEGER PRIMARY KEY,
    rar_name  TEXT NOT NULL
);

-- Card type: 1 is a card paid in silver, 2 a card paid in gold.
CREATE TABLE Type (
    type_index INTEGER PRIMARY KEY,
    type_name  TEXT NOT NULL
);

-- The card's artist.
CREATE TABLE Author (
    author_index INTEGER PRIMARY KEY,
    author_name  TEXT NOT NULL
);

-- Terrains; the row keyed -1 stands for "not a terrain".
CREATE TABLE Area (
    area_index INTEGER PRIMARY KEY,
    area_name  TEXT NOT NULL
);

-- Artefacts; the row keyed -1 stands for "not an artefact".
CREATE TABLE Artef (
    artef_index INTEGER PRIMARY KEY,
    artef_name  TEXT NOT NULL
);

-- Incorporeal creatures; the row keyed -1 stands for "corporeal".
CREATE TABLE ghost (
    ghost_index INTEGER PRIMARY KEY,
    ghost_name  TEXT NOT NULL
);

-- Heroes; the row keyed -1 stands for "not a hero".
CREATE TABLE Heroes (
    hero_index INTEGER PRIMARY KEY,
    hero_name  TEXT NOT NULL
);

-- Symbiotes; the row keyed -1 stands for "no symbiote".  The filter grid
-- shows SYmb_text, the list of blocked values shows symb_name.
CREATE TABLE Symbiotic (
    Symb_index INTEGER PRIMARY KEY,
    symb_name  TEXT NOT NULL,
    SYmb_text  TEXT NOT NULL
);

-- One row is one card in one set; a name may be printed in several sets.
CREATE TABLE Cards (
    card_index    INTEGER PRIMARY KEY,
    card_name     TEXT NOT NULL,
    card_elements INTEGER NOT NULL REFERENCES Elements (elem_index),
    card_rarity   INTEGER NOT NULL REFERENCES Rarity (rar_index),
    card_nset     INTEGER NOT NULL REFERENCES Sets (set_index),
    card_type     INTEGER NOT NULL REFERENCES Type (type_index),
    card_number   TEXT,          -- printed unchanged, e.g. '17/60'
    image         TEXT           -- picture file, relative to the HTML folder
);

CREATE TABLE Addit (
    card_index INTEGER PRIMARY KEY REFERENCES Cards (card_index),
    area       INTEGER NOT NULL REFERENCES Area (area_index),
    artefact   INTEGER NOT NULL REFERENCES Artef (artef_index),
    ghost      INTEGER NOT NULL REFERENCES ghost (ghost_index),
    hero       INTEGER NOT NULL REFERENCES Heroes (hero_index),
    symb       INTEGER NOT NULL REFERENCES Symbiotic (Symb_index)
);

-- Game values of a card.  cost is the price in silver or gold by
-- Cards.card_type, CostStr the price as printed.  Move: -2 flying,
-- -1 printed as "x".  LD, AD, SD: the three hit values, -1 printed as "x".
-- U, DA, DoS, UoR, DoM, DoT: ability flags, 1 = has the ability.
-- R: 0 = none, any other value is printed after its symbol.
CREATE TABLE Fulls (
    card_index INTEGER PRIMARY KEY REFERENCES Cards (card_index),
    Author     INTEGER NOT NULL REFERENCES Author (author_index),
    cost       INTEGER,
    CostStr    TEXT,
    Life       INTEGER,
    Move       INTEGER,
    LD         INTEGER,
    AD         INTEGER,
    SD         INTEGER,
    U          INTEGER NOT NULL DEFAULT 0,
    DA         INTEGER NOT NULL DEFAULT 0,
    DoS        INTEGER NOT NULL DEFAULT 0,
    UoR        INTEGER NOT NULL DEFAULT 0,
    DoM        INTEGER NOT NULL DEFAULT 0,
    DoT        INTEGER NOT NULL DEFAULT 0,
    R          INTEGER NOT NULL DEFAULT 0,
    "Desc"     TEXT,
    Text       TEXT
);

-- Questions and answers about cards, any number per card.
CREATE TABLE FAQ (
    card_index INTEGER NOT NULL REFERENCES Cards (card_index),
    ask        TEXT,
    ans        TEXT
);

-- Settings of the database itself; the row whose index is 1 holds the
-- edition label.
CREATE TABLE Common (
    "index" INTEGER PRIMARY KEY,
    data    TEXT
);
