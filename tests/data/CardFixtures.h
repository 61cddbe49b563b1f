/*
 * Supplies SQL scripts and turns a script into an SQLite file, which a test then opens by its
 * path. Except for Fulls, the INSERTs name no columns, so they depend on the schema's column order
 * and number, and a change there must be followed in both scripts. An absent hero, terrain or the
 * like is stored in kMembership as key -1, and each such lookup has a -1 row, so the card list's
 * join still finds a partner; hero 9 of card 6 has none, and that card drops out. kWorkedExample
 * points at real rows with key 1 instead.
 */
#pragma once
// Small card databases for the data module and card list tests, written
// over the sample database's own schema.

#include <string>

#include "TestSupport.h"

namespace fixtures {

// The lookups of the worked example: elements 1, 2, 3 (in name order),
// sets 1, 2, rarities 1, 2, 3, types 1, 2, gold costs 2, 3, 4, silver costs
// 1, 2, authors 1, 2, terrains 1, 2, one key each for heroes,
// incorporeals, artefacts, symbiotes.
inline const char* kWorkedExample = R"(
INSERT INTO Elements VALUES (1, 'Вода'), (2, 'Земля'), (3, 'Огонь');
INSERT INTO Sets VALUES (1, 'Первый'), (2, 'Второй');
INSERT INTO Rarity VALUES (1, 'Частая'), (2, 'Редкая'), (3, 'Легенда');
INSERT INTO Type VALUES (1, 'Серебро'), (2, 'Золото');
INSERT INTO Author VALUES (1, 'Анна'), (2, 'Борис');
INSERT INTO Area VALUES (1, 'Лес'), (2, 'Горы');
INSERT INTO Artef VALUES (1, 'нет');
INSERT INTO ghost VALUES (1, 'нет');
INSERT INTO Heroes VALUES (1, 'нет');
INSERT INTO Symbiotic VALUES (1, 'нет', 'нет симбионта');
-- index, name, element, rarity, set, type, cost, author, terrain
INSERT INTO Cards VALUES (1, 'Ручей', 1, 1, 1, 1, '1/5', 'img/001.gif');
INSERT INTO Cards VALUES (2, 'Валун', 2, 2, 2, 1, '2/5', 'img/002.gif');
INSERT INTO Cards VALUES (3, 'Искра', 3, 3, 1, 2, '3/5', 'img/003.gif');
INSERT INTO Cards VALUES (4, 'Голем', 2, 1, 2, 2, '4/5', 'img/004.gif');
INSERT INTO Cards VALUES (5, 'Прилив', 1, 2, 1, 2, '5/5', 'img/005.gif');
INSERT INTO Addit VALUES (1, 1, 1, 1, 1, 1), (2, 2, 1, 1, 1, 1), (3, 1, 1, 1, 1, 1), (4, 2, 1, 1, 1, 1),
                         (5, 1, 1, 1, 1, 1);
INSERT INTO Fulls (card_index, Author, cost, CostStr) VALUES (1, 1, 1, '1'), (2, 2, 2, '2'), (3, 1, 2, '2'),
                                                             (4, 2, 3, '3'), (5, 1, 4, '4');
INSERT INTO Common VALUES (1, 'Весна'), (2, 'другое');
)";

// Cards that the join or the filter clause lets in or keeps out.
inline const char* kMembership = R"(
INSERT INTO Elements VALUES (1, 'Вода');
INSERT INTO Sets VALUES (1, 'Первый'), (2, 'Второй');
INSERT INTO Rarity VALUES (1, 'Частая');
INSERT INTO Type VALUES (1, 'Серебро'), (2, 'Золото'), (3, 'Особая');
INSERT INTO Author VALUES (1, 'Анна');
INSERT INTO Area VALUES (-1, 'нет'), (1, 'Лес');
INSERT INTO Artef VALUES (-1, 'нет');
INSERT INTO ghost VALUES (-1, 'нет');
INSERT INTO Heroes VALUES (-1, 'нет');
INSERT INTO Symbiotic VALUES (-1, 'нет', 'нет симбионта');
INSERT INTO Cards VALUES (1, 'Обычная', 1, 1, 1, 1, '', '');     -- silver, cost 1: listed
INSERT INTO Cards VALUES (2, 'Золотая', 1, 1, 1, 2, '', '');     -- gold, cost 3: listed
INSERT INTO Cards VALUES (3, 'Без дополнений', 1, 1, 1, 1, '', ''); -- no Addit row
INSERT INTO Cards VALUES (4, 'Без полных', 1, 1, 1, 1, '', '');  -- no Fulls row
INSERT INTO Cards VALUES (5, 'Особая', 1, 1, 1, 3, '', '');      -- type 3: out once filtered
INSERT INTO Cards VALUES (6, 'Сирота', 1, 1, 1, 1, '', '');      -- hero 9 does not exist
INSERT INTO Cards VALUES (7, 'Страж', 1, 1, 1, 2, '', '');       -- gold, cost 5
INSERT INTO Cards VALUES (8, 'Страж', 1, 1, 2, 1, '', '');       -- silver, cost 5, second set
INSERT INTO Cards VALUES (9, 'Бесценная', 1, 1, 1, 2, '', '');   -- gold without a cost
INSERT INTO Cards VALUES (10, 'Дробная', 1, 1, 2, 2, '', '');    -- gold, cost 2.5
INSERT INTO Addit VALUES (1, -1, -1, -1, -1, -1), (2, 1, -1, -1, -1, -1), (4, -1, -1, -1, -1, -1),
                         (5, -1, -1, -1, -1, -1), (6, -1, -1, -1, 9, -1), (7, -1, -1, -1, -1, -1),
                         (8, -1, -1, -1, -1, -1), (9, -1, -1, -1, -1, -1), (10, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost) VALUES (1, 1, 1), (2, 1, 3), (3, 1, 1), (5, 1, 2), (6, 1, 1),
                                                    (7, 1, 5), (8, 1, 5), (9, 1, NULL), (10, 1, 2.5);
INSERT INTO FAQ VALUES (7, 'Вопрос о первом страже?', 'Ответ один.'), (8, 'Вопрос о втором?', 'Ответ два.'),
                       (7, 'Ещё вопрос?', 'Ещё ответ.');
INSERT INTO Common VALUES (2, 'без первой строки');
)";

// Writes a card database: the sample schema, then `data`.
inline std::string writeCardDatabase(const testing_support::TempDir& dir, const std::string& data,
                                     const std::string& name = "MyRald.mdb") {
    // The file name comes from `name` alone, so two databases in one directory need different
    // names; with the default both would be MyRald.mdb. The directory stays the caller's.
    std::string path = dir.file(name);
    // The schema must come first, since the INSERTs need its tables. Both parts form one script,
    // so `data` may carry on with more statements: kWorkedExample followed by "DELETE FROM
    // Heroes;" leaves the hero lookup empty, its IN-list becomes (NULL) and no card is listed.
    // Line breaks in `data` matter, because a "--" note in it runs to the end of its line.
    testing_support::writeDatabase(path, testing_support::cardSchema() + data);
    // Just the path is handed back, for the CardData constructor or a connection's DataSource.
    return path;
}

}  // namespace fixtures
