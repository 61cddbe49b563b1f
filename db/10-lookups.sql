-- Справочники каталога «Энциклопедия Ралдора».
-- Строка с ключом -1 в таблицах Area, Artef, ghost, Heroes и Symbiotic
-- означает «нет»: карта не местность, не артефакт, не бесплотна и т. д.

-- Стихии
INSERT INTO Elements (elem_index, elem_name) VALUES (1, 'Пламя');
INSERT INTO Elements (elem_index, elem_name) VALUES (2, 'Волна');
INSERT INTO Elements (elem_index, elem_name) VALUES (3, 'Чаща');
INSERT INTO Elements (elem_index, elem_name) VALUES (4, 'Камень');
INSERT INTO Elements (elem_index, elem_name) VALUES (5, 'Ветер');
INSERT INTO Elements (elem_index, elem_name) VALUES (6, 'Сумрак');

-- Наборы, в порядке выхода
INSERT INTO Sets (set_index, set_name) VALUES (1, 'Пробуждение');
INSERT INTO Sets (set_index, set_name) VALUES (2, 'Пепельные берега');
INSERT INTO Sets (set_index, set_name) VALUES (3, 'Курганы Севера');
INSERT INTO Sets (set_index, set_name) VALUES (4, 'Расколотая корона');

-- Редкость, от обычной к легендарной
INSERT INTO Rarity (rar_index, rar_name) VALUES (1, 'Обычная');
INSERT INTO Rarity (rar_index, rar_name) VALUES (2, 'Необычная');
INSERT INTO Rarity (rar_index, rar_name) VALUES (3, 'Редкая');
INSERT INTO Rarity (rar_index, rar_name) VALUES (4, 'Легендарная');

-- Чем платят за карту
INSERT INTO Type (type_index, type_name) VALUES (1, 'Серебро');
INSERT INTO Type (type_index, type_name) VALUES (2, 'Золото');

-- Художники
INSERT INTO Author (author_index, author_name) VALUES (1, 'Анна Веретенникова');
INSERT INTO Author (author_index, author_name) VALUES (2, 'Глеб Сорокин');
INSERT INTO Author (author_index, author_name) VALUES (3, 'Дарья Лыкова');
INSERT INTO Author (author_index, author_name) VALUES (4, 'Илья Ракитин');
INSERT INTO Author (author_index, author_name) VALUES (5, 'Ксения Забелина');
INSERT INTO Author (author_index, author_name) VALUES (6, 'Матвей Ланской');
INSERT INTO Author (author_index, author_name) VALUES (7, 'Полина Черемных');
INSERT INTO Author (author_index, author_name) VALUES (8, 'Тимофей Бражников');
INSERT INTO Author (author_index, author_name) VALUES (9, 'Яна Шестакова');
INSERT INTO Author (author_index, author_name) VALUES (10, 'Фёдор Кручинин');

-- Местности
INSERT INTO Area (area_index, area_name) VALUES (-1, 'нет');
INSERT INTO Area (area_index, area_name) VALUES (1, 'Степь');
INSERT INTO Area (area_index, area_name) VALUES (2, 'Лес');
INSERT INTO Area (area_index, area_name) VALUES (3, 'Горы');
INSERT INTO Area (area_index, area_name) VALUES (4, 'Топи');
INSERT INTO Area (area_index, area_name) VALUES (5, 'Побережье');

-- Виды артефактов
INSERT INTO Artef (artef_index, artef_name) VALUES (-1, 'нет');
INSERT INTO Artef (artef_index, artef_name) VALUES (1, 'Оружие');
INSERT INTO Artef (artef_index, artef_name) VALUES (2, 'Доспех');
INSERT INTO Artef (artef_index, artef_name) VALUES (3, 'Амулет');
INSERT INTO Artef (artef_index, artef_name) VALUES (4, 'Жезл');
INSERT INTO Artef (artef_index, artef_name) VALUES (5, 'Реликвия');

-- Бесплотные существа
INSERT INTO ghost (ghost_index, ghost_name) VALUES (-1, 'нет');
INSERT INTO ghost (ghost_index, ghost_name) VALUES (1, 'Призрак');
INSERT INTO ghost (ghost_index, ghost_name) VALUES (2, 'Тень');
INSERT INTO ghost (ghost_index, ghost_name) VALUES (3, 'Дух стихии');

-- Герои
INSERT INTO Heroes (hero_index, hero_name) VALUES (-1, 'нет');
INSERT INTO Heroes (hero_index, hero_name) VALUES (1, 'Полководец');
INSERT INTO Heroes (hero_index, hero_name) VALUES (2, 'Чародей');
INSERT INTO Heroes (hero_index, hero_name) VALUES (3, 'Странник');
INSERT INTO Heroes (hero_index, hero_name) VALUES (4, 'Владыка');

-- Симбионты: краткое название и пояснение
INSERT INTO Symbiotic (Symb_index, symb_name, SYmb_text) VALUES (-1, 'нет', 'Карта не вступает в симбиоз.');
INSERT INTO Symbiotic (Symb_index, symb_name, SYmb_text) VALUES (1, 'Наездник', 'Садится верхом на дружественное существо; пока едет, они передвигаются вместе, как одна карта.');
INSERT INTO Symbiotic (Symb_index, symb_name, SYmb_text) VALUES (2, 'Лоза', 'Прирастает к дружественному существу и подпитывает его жизнью.');
INSERT INTO Symbiotic (Symb_index, symb_name, SYmb_text) VALUES (3, 'Паразит', 'Цепляется к вражескому существу и понемногу отнимает у него жизнь.');
INSERT INTO Symbiotic (Symb_index, symb_name, SYmb_text) VALUES (4, 'Носитель', 'Может везти на себе одного симбионта-наездника; вдвоём они считаются одной картой.');
