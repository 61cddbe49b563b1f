/*
 * Supplies, as one SQL text, the six cards whose counts and words the search bar tests expect. It
 * creates no tables, so it has to run after the schema. The lookup rows come first and the cards
 * point to them by number; the later inserts attach texts, questions and answers to a card by its
 * index. Changing a word or adding a card can shift the expected results: "врагов" must stay in
 * exactly two texts, those of cards 2 and 3.
 */
#pragma once
// A small card database written for word forms: each text puts a word in
// another form than the queries of the tests ask for, over the sample
// database's schema.

namespace fixtures {

// The rows numbered -1 and named "нет" are what Addit points to where a card has no such
// attribute. inline lets several test files include this non-const pointer without defining it
// twice.
inline const char* kWordForms = R"(
INSERT INTO Elements VALUES (1, 'Пламя'), (2, 'Топь');
INSERT INTO Sets VALUES (1, 'Пробуждение');
INSERT INTO Rarity VALUES (1, 'Частая'), (2, 'Редкая');
INSERT INTO Type VALUES (1, 'Серебро'), (2, 'Золото');
INSERT INTO Author VALUES (1, 'Велесов'), (2, 'Марья Искусница');
INSERT INTO Area VALUES (-1, 'нет'), (1, 'Болото');
INSERT INTO Artef VALUES (-1, 'нет');
INSERT INTO ghost VALUES (-1, 'нет');
INSERT INTO Heroes VALUES (-1, 'нет');
INSERT INTO Symbiotic VALUES (-1, 'нет', 'нет симбионта');
-- index, name, element, rarity, set, type
INSERT INTO Cards VALUES (1, 'Огнекрылый ястреб', 1, 1, 1, 1, '1/6', '');
INSERT INTO Cards VALUES (2, 'Болотный герой', 2, 2, 1, 2, '2/6', '');
INSERT INTO Cards VALUES (3, 'Ёжик-воитель', 2, 1, 1, 1, '3/6', '');
INSERT INTO Cards VALUES (4, 'Летающие змеи', 1, 2, 1, 2, '4/6', '');
INSERT INTO Cards VALUES (5, 'Stormwing', 1, 1, 1, 1, '5/6', '');
INSERT INTO Cards VALUES (6, 'Жар-птица', 1, 2, 1, 2, '6/6', '');
INSERT INTO Addit VALUES (1, -1, -1, -1, -1, -1), (2, 1, -1, -1, -1, -1), (3, -1, -1, -1, -1, -1),
                         (4, -1, -1, -1, -1, -1), (5, -1, -1, -1, -1, -1), (6, -1, -1, -1, -1, -1);
-- index, author, cost, life, move, card text, flavour text
INSERT INTO Fulls (card_index, Author, cost, Life, Move, "Desc", Text) VALUES
  (1, 1, 2, 3, -2, 'Летает. Когда атакует, наносит ранение ядом.', 'Над <b>пламенем</b> кружит&nbsp;всю ночь.'),
  (2, 2, 4, 5, 1, 'Герой болот: отравляет врагов.', NULL),
  (3, 1, 1, 2, 2, 'Колючий ёж бьёт врагов с разбега.', '<i>Мал, да удал.</i>'),
  (4, 2, 3, 1, -2, 'Летающих существ нельзя атаковать с земли.', NULL),
  (5, 1, 2, 2, 3, 'Flying существо; у героя нет брони.', NULL),
  (6, 2, 5, 4, -2, 'Сжигает карту противника.', 'Перо горит &laquo;вечно&raquo;.');
INSERT INTO FAQ VALUES (3, 'Может ли ёжик атаковать сразу?', 'Да, и разбег даёт ему силу.'),
                       (6, 'Горит ли перо под водой?', 'Нет.');
INSERT INTO Common VALUES (1, 'Проба');
)";

}  // namespace fixtures
