-- Карты каталога: по одной строке в Cards, Addit и Fulls на каждую карту.
-- Наборы по 40 карт; номер карты в Cards.card_number — «номер в наборе/размер набора».
-- Стража перевала переиздали в «Курганах Севера» с той же картинкой.

-- ================= Набор 1: Пробуждение (карты 1–40) =================

-- 1. Искра-саламандра
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (1, 'Искра-саламандра', 1, 1, 1, 1, '1/40', 'img/001.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (1, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (1, 1, 1, '1', 2, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Когда погибает, наносит по 1 ранению всем соседним существам, своим и чужим.', 'Маленькая, юркая и вечно голодная до сухой травы.');

-- 2. Кузнец из Горнила
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (2, 'Кузнец из Горнила', 1, 1, 1, 1, '2/40', 'img/002.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (2, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (2, 2, 2, '2', 4, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'В начале вашего хода может дать соседнему дружественному существу +1 к среднему удару до конца хода.', '«Молот & наковальня — вот и вся моя молитва».');

-- 3. Огненный плясун
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (3, 'Огненный плясун', 1, 2, 1, 1, '3/40', 'img/003.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (3, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (3, 3, 3, '3', 3, 3, 1, 2, 3, 1, 0, 0, 0, 0, 0, 0, 'Уклонение. Не получает ранений от местностей и карт стихии Пламя.', 'Он танцует на углях, пока костёр не начнёт ему аплодировать.');

-- 4. Жрица пепла
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (4, 'Жрица пепла', 1, 2, 1, 2, '4/40', 'img/004.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (4, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (4, 4, 3, '3', 3, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Раз в ход исцеляет 1 рану у дружественного существа стихии Пламя в пределах 2 клеток.', 'Пепел помнит всё, что горело. Жрицы умеют его слушать.');

-- 5. Огнекрылый сокол
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (5, 'Огнекрылый сокол', 1, 1, 1, 1, '5/40', 'img/005.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (5, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (5, 5, 2, '2', 2, -2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Полёт. Может атаковать существо, стоящее за соседним.', 'Над Горнилом соколы не садятся — камни там слишком горячие.');

-- 6. Дымный Рог
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (6, 'Дымный Рог', 1, 2, 1, 1, '6/40', 'img/006.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (6, 3, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (6, 6, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: горы. Существа стихии Пламя на этой местности получают +1 к сильному удару.', 'Гора курится третью сотню лет и всё никак не решится проснуться.');

-- 7. Ардаш, владыка Горнила
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (7, 'Ардаш, владыка Горнила', 1, 4, 1, 2, '7/40', 'img/007.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (7, -1, -1, -1, 4, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (7, 7, 8, '8', 9, 2, 3, 4, 6, 0, 1, 0, 0, 0, 0, 0, '<b>Двойная атака</b>. Дружественные существа стихии Пламя в соседних клетках получают +1 к среднему удару.', 'Он выковал себе корону из меча, которым её добыл.');

-- 8. Ёрш-хребтолом
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (8, 'Ёрш-хребтолом', 2, 1, 1, 1, '8/40', 'img/008.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (8, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (8, 8, 2, '2', 3, 2, 1, 2, 2, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Когда его атакуют в ближнем бою, нападающий получает 1 ранение.', 'Рыбаки не вынимают его из сетей — они режут сети.');

-- 9. Дозорный прилива
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (9, 'Дозорный прилива', 2, 1, 1, 1, '9/40', 'img/009.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (9, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (9, 9, 1, '1', 2, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'На местности «Побережье» получает +1 к жизни.', 'Пока он стоит на камне у воды, прилив не застанет деревню врасплох.');

-- 10. Сирена рифов
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (10, 'Сирена рифов', 2, 2, 1, 2, '10/40', 'img/010.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (10, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (10, 10, 4, '4', 3, 2, 0, 2, 3, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Раз в ход притягивает вражеское существо в пределах 3 клеток на 1 клетку ближе к себе.', 'Её песня обещает берег. Берег обещает рифы.');

-- 11. Морской змей Ульхар
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (11, 'Морской змей Ульхар', 2, 3, 1, 2, '11/40', 'img/011.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (11, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (11, 1, 6, '6', 8, 2, 2, 3, 5, 0, 0, 0, 0, 0, 0, 1, 'Восстановление 1. На местности «Побережье» может атаковать существо в 2 клетках от себя.', 'Моряки называют его по имени, чтобы он думал, что они друзья.');

-- 12. Ловец жемчуга
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (12, 'Ловец жемчуга', 2, 1, 1, 1, '12/40', 'img/012.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (12, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (12, 2, 1, '1', 1, 3, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 'Уклонение. Пока стоит рядом с дружественным существом стихии Волна, не может быть целью выстрелов.', 'Одна жемчужина — год без долгов. Две — год без сна.');

-- 13. Тихая гавань
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (13, 'Тихая гавань', 2, 1, 1, 1, '13/40', 'img/013.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (13, 5, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (13, 3, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: побережье. Дружественные существа стихии Волна восстанавливают здесь 1 жизнь в начале вашего хода.', 'Единственная бухта на сто вёрст, где ветер говорит шёпотом.');

-- 14. Жезл приливов
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (14, 'Жезл приливов', 2, 3, 1, 2, '14/40', 'img/014.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (14, -1, 4, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (14, 4, 3, '3', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 'Артефакт. Носитель получает Защиту от магии. Раз в игру может вернуть погибшее дружественное существо стихии Волна на соседнюю клетку с 1 жизнью.', 'Что море забрало, то оно отдаёт — если просить правильно.');

-- 15. Егерь Чащобы
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (15, 'Егерь Чащобы', 3, 1, 1, 1, '15/40', 'img/015.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (15, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (15, 5, 2, '2', 3, 2, 1, 2, 2, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. На местности «Лес» не может быть целью выстрелов.', 'Ходит так тихо, что собственная тень за ним не поспевает.');

-- 16. Древень-страж
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (16, 'Древень-страж', 3, 2, 1, 1, '16/40', 'img/016.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (16, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (16, 6, 5, '5', 9, -1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 2, 'Не передвигается. Восстановление 2.', 'Корни его уходят глубже, чем помнят летописи.');

-- 17. Лесная лоза
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (17, 'Лесная лоза', 3, 1, 1, 1, '17/40', 'img/017.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (17, -1, -1, -1, -1, 2);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (17, 7, 1, '1', 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'Симбионт-лоза. Прирастает к соседнему дружественному существу; пока приросла, оно восстанавливает 1 жизнь в начале вашего хода.', 'Обнимет — не отпустит. Но и в обиду не даст.');

-- 18. Волчица Серая Тень
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (18, 'Волчица Серая Тень', 3, 2, 1, 1, '18/40', 'img/018.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (18, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (18, 8, 3, '3', 4, 3, 1, 2, 3, 0, 1, 0, 0, 0, 0, 0, 'Двойная атака. Если рядом есть другое дружественное существо стихии Чаща, получает +1 к слабому удару.', 'Стая идёт за ней не из страха. Из уважения.');

-- 19. Ведунья омелы
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (19, 'Ведунья омелы', 3, 3, 1, 2, '19/40', 'img/019.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (19, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (19, 9, 4, '4', 4, 1, 0, 1, 2, 0, 0, 0, 0, 1, 1, 0, 'Защита от яда и магии. Раз в ход снимает с дружественного существа в пределах 2 клеток отравление или проклятие.', 'Омелу режут серпом в новолуние, а ведунью не трогают вовсе — себе дороже.');

-- 20. Шепчущая чаща
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (20, 'Шепчущая чаща', 3, 1, 1, 1, '20/40', 'img/020.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (20, 2, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (20, 10, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: лес. Выстрелы сквозь эту местность наносят на 1 ранение меньше.', 'Деревья здесь переговариваются. О вас — в первую очередь.');

-- 21. Медведь-шатун
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (21, 'Медведь-шатун', 3, 1, 1, 1, '21/40', 'img/021.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (21, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (21, 1, 4, '4', 7, 2, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 'Если в начале вашего хода у него меньше 4 жизней, получает +1 ко всем ударам до конца хода.', 'Кто разбудил его зимой — тот и виноват.');

-- 22. Страж перевала
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (22, 'Страж перевала', 4, 2, 1, 1, '22/40', 'img/022.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (22, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (22, 2, 4, '4', 6, 1, 1, 3, 4, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. Если в этот ход не передвигался, получает +1 к сильному удару.', '«Перевал закрыт». Других слов от него не слышали.');

-- 23. Голем-рудокоп
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (23, 'Голем-рудокоп', 4, 1, 1, 1, '23/40', 'img/023.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (23, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (23, 3, 3, '3', 6, 1, 2, 2, 3, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Заклинания не могут его исцелить.', 'Его сделали, чтобы копать. Воевать он научился сам.');

-- 24. Каменный идол
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (24, 'Каменный идол', 4, 2, 1, 2, '24/40', 'img/024.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (24, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (24, 4, 3, '3', 8, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 'Не передвигается и не атакует. Дружественные существа в соседних клетках получают Защиту от магии.', 'Никто не помнит, кому он молится. Но молится он до сих пор.');

-- 25. Горный тролль
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (25, 'Горный тролль', 4, 3, 1, 2, '25/40', 'img/025.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (25, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (25, 5, 6, '6', 10, 2, 2, 4, 5, 0, 0, 0, 0, 0, 0, 2, 'Восстановление 2. На местности «Степь» не восстанавливает жизнь.', 'Отрубленная рука отрастает за ночь. Характер — никогда.');

-- 26. Щит предков
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (26, 'Щит предков', 4, 2, 1, 1, '26/40', 'img/026.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (26, -1, 2, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (26, 6, 2, '2', 3, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 'Артефакт. Носитель получает +3 к жизни и Защиту от выстрелов.', 'На оборотной стороне — сорок имён. Места хватит ещё на одно.');

-- 27. Каменотёс
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (27, 'Каменотёс', 4, 1, 1, 1, '27/40', 'img/027.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (27, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (27, 7, 1, '1', 2, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Големам и стенам наносит на 1 ранение больше.', 'Любой камень можно расколоть. Вопрос только в терпении.');

-- 28. Гранитный вепрь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (28, 'Гранитный вепрь', 4, 1, 1, 1, '28/40', 'img/028.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (28, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (28, 8, 3, '3', 5, 2, 2, 2, 3, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. Чужие способности не могут сдвинуть его с места.', 'Если уж он разогнался, лучше быть стеной. Стену хотя бы не жалко.');

-- 29. Авгур бурь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (29, 'Авгур бурь', 5, 3, 1, 2, '29/40', 'img/029.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (29, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (29, 9, 5, '5', 4, -2, 1, 2, 3, 0, 0, 1, 0, 0, 0, 0, 'Полёт. Защита от выстрелов. Раз в ход указывает вражеское существо: до конца хода оно теряет Уклонение и Защиту от выстрелов.', 'Он читает грозу, как купец читает долговую книгу.');

-- 30. Грифон-вестник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (30, 'Грифон-вестник', 5, 2, 1, 1, '30/40', 'img/030.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (30, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (30, 10, 3, '3', 4, -2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 'Полёт. В первый ход игры может передвинуться на 2 клетки дальше.', 'Письмо доставлено. Посыльный съеден. Всё в порядке.');

-- 31. Шквальный дух
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (31, 'Шквальный дух', 5, 1, 1, 1, '31/40', 'img/031.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (31, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (31, 1, 2, '2', 2, -2, -1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Полёт. Бесплотный. Не наносит слабого удара.', 'Порыв ветра, который решил задержаться.');

-- 32. Небесный лучник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (32, 'Небесный лучник', 5, 1, 1, 1, '32/40', 'img/032.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (32, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (32, 2, 2, '2', 2, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Выстрел: на 3 клетки, сила 2.', 'Стреляет по ветру, против ветра и, говорят, сквозь ветер.');

-- 33. Аврора полуночи
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (33, 'Аврора полуночи', 5, 4, 1, 2, '33/40', 'img/033.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (33, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (33, 3, 7, '7', 6, -2, 2, 3, 4, 1, 0, 0, 0, 1, 0, 0, 'Полёт. Бесплотна. Уклонение, защита от магии.' || char(10) || 'Пока она в игре, вражеские существа не получают бонусов от местностей.', 'В северных землях её свет видят раз в жизни. Те, кто видел дважды, молчат.');

-- 34. Парящая цапля
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (34, 'Парящая цапля', 5, 1, 1, 1, '34/40', 'img/034.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (34, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (34, 4, 1, '1', 1, -2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Полёт. На местности «Топи» ходит как по суше.', 'Одна нога в воде, другая — в небе.');

-- 35. Блуждающий огонёк
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (35, 'Блуждающий огонёк', 6, 1, 1, 1, '35/40', 'img/035.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (35, -1, -1, 1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (35, 5, 1, '1', 1, 3, -1, 0, 1, 0, 0, 0, 0, 0, 0, -1, 'Бесплотный. Вне местности «Топи» теряет 1 жизнь в конце вашего хода.', 'Идущий за огоньком всегда находит дорогу. Обратную — никогда.');

-- 36. Костяной латник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (36, 'Костяной латник', 6, 1, 1, 1, '36/40', 'img/036.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (36, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (36, 6, 3, '3', 5, 1, 2, 2, 3, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Не может быть исцелён.', 'Доспех пережил хозяина. Хозяин об этом ещё не знает.');

-- 37. Упырь-полуночник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (37, 'Упырь-полуночник', 6, 2, 1, 1, '37/40', 'img/037.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (37, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (37, 7, 4, '4', 5, 2, 1, 3, 3, 0, 0, 0, 0, 0, 0, 0, 'Когда наносит ранение в ближнем бою, восстанавливает 1 жизнь.', 'Голоден всегда. Сыт — никогда.');

-- 38. Шептунья
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (38, 'Шептунья', 6, 2, 1, 2, '38/40', 'img/038.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (38, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (38, 8, 3, '3', 2, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Раз в ход лишает вражеское существо в пределах 2 клеток Уклонения до конца хода.', 'Она не колдует. Она просто говорит вам, чего вы боитесь.');

-- 39. Череп-оберег
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (39, 'Череп-оберег', 6, 3, 1, 1, '39/40', 'img/039.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (39, -1, 3, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (39, 9, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Артефакт. Носитель получает Защиту от яда. Когда носитель погибает, он остаётся в игре с 1 жизнью, а оберег сбрасывается.', 'Череп не помогает. Он просто не даёт вам уйти.');

-- 40. Нетопырь-кровосос
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (40, 'Нетопырь-кровосос', 6, 1, 1, 1, '40/40', 'img/040.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (40, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (40, 10, 2, '2', 2, -2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Полёт. Когда наносит сильный удар, восстанавливает 1 жизнь.', 'Шорох крыльев в темноте — а утром у коня снова нет сил.');

-- ================= Набор 2: Пепельные берега (карты 41–80) =================

-- 41. Авангард Пепельного легиона
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (41, 'Авангард Пепельного легиона', 1, 1, 2, 1, '1/40', 'img/041.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (41, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (41, 1, 3, '3', 4, 2, 2, 2, 3, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. В первый ход игры может передвинуться на 1 клетку дальше.', 'Первыми на берег. Последними — с него.');

-- 42. Огонь & сталь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (42, 'Огонь & сталь', 1, 3, 2, 2, '2/40', 'img/042.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (42, -1, 1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (42, 2, 2, '2+1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Артефакт. Огонь & сталь: носитель получает +1 ко всем ударам. Цена 2 и ещё 1, если носитель не стихии Пламя.', 'Клинок калили в жерле вулкана, а закаляли в море. С тех пор он не любит ни того, ни другого.');

-- 43. Пепельный дракон
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (43, 'Пепельный дракон', 1, 4, 2, 2, '3/40', 'img/043.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (43, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (43, 3, 9, '9', 12, -2, 3, 5, 6, 0, 1, 1, 0, 0, 0, 0, 'Полёт. Двойная атака. Защита от выстрелов.' || char(10) || 'Когда входит в игру, все существа в соседних клетках получают по 1 ранению.', 'Пепел на этих берегах — не от вулкана.');

-- 44. Саламандра-матка
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (44, 'Саламандра-матка', 1, 3, 2, 2, '4/40', 'img/044.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (44, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (44, 4, 5, '5', 6, 1, 1, 2, 3, 0, 0, 0, 0, 0, 0, 1, 'Восстановление 1. Раз в два хода может выпустить в соседнюю клетку Искру-саламандру из вашего резерва.', 'Там, где она отложила яйца, потом год не растёт трава.');

-- 45. Поджигатель
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (45, 'Поджигатель', 1, 1, 2, 1, '5/40', 'img/045.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (45, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (45, 5, 2, '2', 2, 2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Выстрел: на 2 клетки, сила 1. Поражённая цель до конца хода теряет Защиту от выстрелов.', 'Ему платят за каждый дом. Он давно сбился со счёта.');

-- 46. Угольный бес
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (46, 'Угольный бес', 1, 1, 2, 1, '6/40', 'img/046.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (46, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (46, 6, 1, '1', 1, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, -1, 'Тление: если за ход ни разу не атаковал, теряет 1 жизнь в конце вашего хода.', 'Пока есть что жечь — он жив.');

-- 47. Пылающая степь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (47, 'Пылающая степь', 1, 2, 2, 1, '7/40', 'img/047.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (47, 1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (47, 7, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: степь. Существо не стихии Пламя, закончившее здесь ход, получает 1 ранение.', 'Ковыль горит быстрее, чем бежит лошадь.');

-- 48. Всадник пепла
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (48, 'Всадник пепла', 1, 2, 2, 1, '8/40', 'img/048.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (48, -1, -1, -1, -1, 1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (48, 8, 3, '3', 3, 2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 'Симбионт-наездник. Садится на дружественное существо с ходом 2 и больше; вместе они передвигаются как одна карта, а всадник добавляет +1 к сильному удару.', 'Конь у него каждый раз новый. Седло — всё то же.');

-- 49. Капитан Морвен
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (49, 'Капитан Морвен', 2, 4, 2, 2, '9/40', 'img/049.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (49, -1, -1, -1, 1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (49, 9, 5, '5+1', 7, 2, 2, 3, 4, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. Дружественные существа стихии Волна в пределах 2 клеток получают +1 к ходу. Если в отряде уже есть другой герой, цена на 1 больше.', 'Его корабль трижды тонул. Капитан — ни разу.');

-- 50. Китобой
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (50, 'Китобой', 2, 1, 2, 1, '10/40', 'img/050.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (50, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (50, 10, 2, '2', 3, 1, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 'Выстрел гарпуном: на 2 клетки, сила 2; поражённое существо не может передвигаться до конца своего следующего хода.', 'Кит ушёл на дно. Гарпун — вместе с ним. Китобой — почти.');

-- 51. Глубинный краб
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (51, 'Глубинный краб', 2, 1, 2, 1, '11/40', 'img/051.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (51, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (51, 1, 3, '3', 5, 1, 1, 2, 2, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. На местности «Побережье» получает +1 к слабому удару.', 'Панцирь краба идёт на щиты. Если, конечно, краба удастся уговорить.');

-- 52. Русалка-ворожея
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (52, 'Русалка-ворожея', 2, 2, 2, 2, '12/40', 'img/052.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (52, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (52, 2, 3, '3', 3, 2, 0, 1, 2, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Раз в игру может поменять местами два существа, стоящих на местности «Побережье».', 'Гадает на морской пене.' || char(13) || 'Никогда не ошибается — и никогда не говорит всего.');

-- 53. Медуза-жгучка
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (53, 'Медуза-жгучка', 2, 1, 2, 1, '13/40', 'img/053.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (53, -1, -1, -1, -1, 3);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (53, 3, 1, '1', 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Симбионт-паразит: цепляется к соседнему вражескому существу, и в начале каждого вашего хода оно теряет 1 жизнь.', 'Прозрачна, как вода. И так же нетороплива, как смерть.');

-- 54. Дух прибоя
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (54, 'Дух прибоя', 2, 2, 2, 1, '14/40', 'img/054.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (54, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (54, 4, 4, '4', 4, 2, -1, 2, 3, 0, 0, 0, 0, 0, 0, 1, 'Бесплотный. Восстановление 1. Не наносит слабого удара.', 'Волна, которая однажды решила не возвращаться в море.');

-- 55. Трезубец глубин
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (55, 'Трезубец глубин', 2, 3, 2, 2, '15/40', 'img/055.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (55, -1, 1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (55, 5, 4, '4', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Артефакт. Носитель получает +2 к сильному удару. Носитель стихии Волна получает также Двойную атаку.', 'Три зубца: для врага, для добычи и для того, кто попросит вернуть.');

-- 56. Лоцман
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (56, 'Лоцман', 2, 1, 2, 1, '16/40', 'img/056.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (56, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (56, 6, 1, '1', 2, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Дружественные существа, начинающие ход рядом с ним, проходят местности «Топи» и «Побережье» без потери хода.', 'Мели знает по именам. С некоторыми даже здоровается.');

-- 57. Зверолов
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (57, 'Зверолов', 3, 1, 2, 1, '17/40', 'img/057.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (57, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (57, 7, 2, '2', 3, 2, 1, 1, 2, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Раз в игру ставит капкан на соседнюю пустую клетку: первое вражеское существо, вошедшее туда, останавливается и получает 1 ранение.', 'Шкуры продаёт, а клыки оставляет себе. Говорит — на память.');

-- 58. Кабан-секач
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (58, 'Кабан-секач', 3, 1, 2, 1, '18/40', 'img/058.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (58, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (58, 8, 3, '3', 5, 2, 2, 3, 3, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. Получив ранение, в свой следующий ход обязан атаковать обидчика, если может до него добраться.', 'Спорить с ним можно. Недолго.');

-- 59. Кикимора болотная
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (59, 'Кикимора болотная', 3, 2, 2, 1, '19/40', 'img/059.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (59, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (59, 9, 2, '2', 3, 1, 0, 1, 2, 1, 0, 0, 0, 0, 0, 0, 'Уклонение. На местности «Топи» не может быть целью выстрелов.', 'Заплетает путникам волосы в косы. Путникам, а не себе.');

-- 60. Хозяин рощи
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (60, 'Хозяин рощи', 3, 4, 2, 2, '20/40', 'img/060.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (60, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (60, 10, 7, '7', 11, 1, 3, 4, 5, 0, 0, 0, 0, 0, 0, 3, 'Восстановление 3. <i>Не терпит огня:</i> от ударов существ стихии Пламя получает на 1 ранение больше.', 'Топора в его роще не поднимали триста лет. Последний до сих пор висит на суку.');

-- 61. Гнилые топи
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (61, 'Гнилые топи', 3, 1, 2, 1, '21/40', 'img/061.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (61, 4, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (61, 1, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: топи. Нелетающие существа проходят здесь не больше 1 клетки за ход.', 'Тропа здесь есть. Но тропа здесь тоже тонет.');

-- 62. Пчелиный рой
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (62, 'Пчелиный рой', 3, 1, 2, 1, '22/40', 'img/062.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (62, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (62, 2, 1, '1', 1, -2, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 'Полёт. Двойная атака. Погибает от любого попадания сильным ударом.', 'Мёд в этой роще есть. Желающих за ним — нет.');

-- 63. Кольчуга из самоцветов
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (63, 'Кольчуга из самоцветов', 4, 2, 2, 1, '23/40', 'img/063.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (63, -1, 2, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (63, 3, 3, '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Артефакт. Носитель получает +4 к жизни, но его ход уменьшается на 1.', 'Красиво, прочно и тяжело. Как всё, что делают под горой.');

-- 64. Подгорный стрелок
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (64, 'Подгорный стрелок', 4, 1, 2, 1, '24/40', 'img/064.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (64, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (64, 4, 2, '2', 3, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Выстрел: на 3 клетки, сила 2. Не стреляет, если в этот ход передвигался.', 'Арбалет тяжелее стрелка. Зато бьёт дальше, чем тот видит.');

-- 65. Базальтовый голем
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (65, 'Базальтовый голем', 4, 2, 2, 2, '25/40', 'img/065.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (65, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (65, 5, 5, '5', 9, 1, 2, 3, 4, 0, 0, 0, 0, 1, 1, 0, 'Защита от магии и яда. Не восстанавливает жизнь никаким способом.', 'Сердце ему вырезали из застывшей лавы. Оно до сих пор тёплое.');

-- 66. Зодчий крепостей
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (66, 'Зодчий крепостей', 4, 2, 2, 1, '26/40', 'img/066.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (66, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (66, 6, 3, '3', 3, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Раз в игру ставит на соседнюю пустую клетку стену: сквозь неё нельзя пройти и стрелять до конца игры.', 'Сначала стена. Потом споры о том, кто за неё платит.');

-- 67. Скальный ящер
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (67, 'Скальный ящер', 4, 1, 2, 1, '27/40', 'img/067.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (67, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (67, 7, 4, '4', 6, 2, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 'На местности «Горы» передвигается на 1 клетку дальше.', 'Греется на камнях. Особенно на тех, под которыми кто-нибудь прячется.');

-- 68. Горный исполин
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (68, 'Горный исполин', 4, 3, 2, 2, '28/40', 'img/068.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (68, -1, -1, -1, -1, 4);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (68, 8, 7, '7', 10, 1, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0, 'Носитель: на нём может ехать один симбионт-наездник. Пока наездник на нём, исполин получает +1 к ходу.', 'Когда он садится отдохнуть, карты местности приходится перерисовывать.');

-- 69. Буревестник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (69, 'Буревестник', 5, 1, 2, 1, '29/40', 'img/069.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (69, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (69, 9, 2, '2', 2, -2, 1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 'Полёт. Уклонение.', 'Кричит перед бурей. Иногда — вместо неё.');

-- 70. Ветролом
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (70, 'Ветролом', 5, 2, 2, 2, '30/40', 'img/070.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (70, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (70, 10, 4, '4', 4, -2, 2, 2, 3, 0, 0, 0, 1, 0, 0, 0, 'Полёт. Удар с разбега. Может пролететь сквозь клетку с вражеским существом.', 'Где он пронёсся, лес стоит просекой.');

-- 71. Тучевой страж
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (71, 'Тучевой страж', 5, 1, 2, 1, '31/40', 'img/071.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (71, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (71, 1, 3, '3', 4, -2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Полёт. Вражеские летающие существа в соседних клетках теряют Полёт до конца хода.', 'Караулит облака. От кого — не спрашивайте.');

-- 72. Жрец ветров
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (72, 'Жрец ветров', 5, 2, 2, 1, '32/40', 'img/072.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (72, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (72, 2, 2, '2', 2, 2, 0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. Раз в ход даёт соседнему дружественному существу Защиту от выстрелов до конца хода.', 'Ему не нужны храмы. Хватает сквозняка.');

-- 73. Амулет семи ветров
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (73, 'Амулет семи ветров', 5, 3, 2, 2, '33/40', 'img/073.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (73, -1, 3, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (73, 3, 2, '2', 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 'Артефакт. Носитель получает Уклонение и +1 к ходу.', 'Семь ветров, семь узлов. Развяжешь восьмой — пеняй на себя.');

-- 74. Пыльный смерч
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (74, 'Пыльный смерч', 5, 3, 2, 1, '34/40', 'img/074.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (74, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (74, 4, 5, 'X', 5, 3, -1, 3, 4, 1, 0, 0, 0, 0, 0, 0, 'Бесплотный. Уклонение. X — сколько серебра вы платите, от 3 до 7; смерч выходит на поле с X жизнями.', 'Родился в степи от двух встречных ветров и с тех пор ищет третий.');

-- 75. Вдова-паучиха
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (75, 'Вдова-паучиха', 6, 2, 2, 2, '35/40', 'img/075.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (75, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (75, 5, 4, '4', 4, 2, 1, 2, 3, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Раненое ею существо отравлено: теряет 1 жизнь в начале каждого своего хода, пока его не исцелят.', 'Сети она плетёт не для мух. Мухи ей неинтересны.');

-- 76. Утопленник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (76, 'Утопленник', 6, 1, 2, 1, '36/40', 'img/076.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (76, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (76, 6, 2, '2', 3, 1, 1, 2, 2, 0, 0, 0, 0, 0, 0, -1, 'Вне местностей «Топи» и «Побережье» теряет 1 жизнь в конце вашего хода.', 'Вода его не приняла. Земля — тем более.');

-- 77. Пепельный призрак
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (77, 'Пепельный призрак', 6, 2, 2, 1, '37/40', 'img/077.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (77, -1, -1, 1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (77, 7, 3, '3', 3, 2, -1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Бесплотный. Не наносит слабого удара. Существа стихии Пламя бьют его без штрафа, как обычного.', 'Сгорел вместе с городом. Город его не отпускает.');

-- 78. Тень маяка
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (78, 'Тень маяка', 6, 3, 2, 2, '38/40', 'img/078.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (78, -1, -1, 2, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (78, 8, 5, '5', 4, 2, 1, 3, 4, 1, 0, 1, 0, 0, 0, 0, 'Бесплотная. Уклонение, защита от выстрелов. На местности «Побережье» может проходить сквозь занятые клетки.', 'Огонь на маяке погас сто лет назад. Но корабли всё равно идут на свет.');

-- 79. Мародёр с пепелища
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (79, 'Мародёр с пепелища', 6, 1, 2, 1, '39/40', 'img/079.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (79, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (79, 9, 1, '1', 2, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Когда рядом с ним погибает существо, он может забрать себе его артефакт.', 'Город горел три дня. Он успел вынести всё, что не горело.');

-- 80. Плакальщица
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (80, 'Плакальщица', 6, 1, 2, 1, '40/40', 'img/080.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (80, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (80, 10, 2, '2', 2, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'Когда погибает соседнее дружественное существо, все вражеские существа в пределах 2 клеток получают по 1 ранению.', 'Плачет по всем. Особенно по тем, кто ещё жив.');

-- ================= Набор 3: Курганы Севера (карты 81–120) =================

-- 81. Очажная ведунья
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (81, 'Очажная ведунья', 1, 1, 3, 1, '1/40', 'img/081.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (81, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (81, 1, 2, '2', 2, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Раз в ход исцеляет 1 рану у соседнего дружественного существа.', 'Пока в доме горит её очаг, зима стоит за дверью и стучит вежливо.');

-- 82. Огнеяр Рыжий
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (82, 'Огнеяр Рыжий', 1, 3, 3, 2, '2/40', 'img/082.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (82, -1, -1, -1, 1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (82, 2, 5, '5', 6, 2, 2, 3, 5, 0, 1, 0, 0, 0, 0, 0, 'Двойная атака. Пока у Огнеяра меньше 3 жизней, он получает +1 ко всем ударам.', 'Сын Ардаша ушёл на север, чтобы не жить в тени отца. Но на севере тени длинные.');

-- 83. Тлеющая пустошь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (83, 'Тлеющая пустошь', 1, 1, 3, 1, '3/40', 'img/083.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (83, 1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (83, 3, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: степь. Существа стихии Пламя восстанавливают здесь 1 жизнь в начале вашего хода.', 'Снег здесь не лежит — тает, не долетев до земли.');

-- 84. Факельщик
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (84, 'Факельщик', 1, 1, 3, 1, '4/40', 'img/084.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (84, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (84, 4, 1, '1', 2, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Существа стихии Сумрак получают от его ударов на 1 ранение больше.', 'Курганы не любят огня. Поэтому факел всегда идёт первым.');

-- 85. Жаровой пёс
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (85, 'Жаровой пёс', 1, 1, 3, 1, '5/40', 'img/085.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (85, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (85, 5, 3, '3', 4, 3, 1, 2, 3, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. Чует бесплотных: атакует их без штрафа, как обычных существ.', 'Лает искрами. Кусает углями.');

-- 86. Феникс
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (86, 'Феникс', 1, 4, 3, 2, '6/40', 'img/086.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (86, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (86, 6, 8, '8', 6, -2, 2, 4, 5, 0, 0, 0, 0, 1, 0, 2, 'Полёт. Защита от магии. Восстановление 2. Погибнув, возвращается в игру в начале вашего следующего хода с 3 жизнями — один раз за игру.', 'Он умирает раз в сто лет, и каждый раз — красиво.');

-- 87. Ледяная дева
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (87, 'Ледяная дева', 2, 2, 3, 2, '7/40', 'img/087.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (87, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (87, 7, 4, '4', 3, 2, 0, 2, 3, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Раненое ею существо не может передвигаться в свой следующий ход.', 'Поцелуй её — и сердце больше не будет болеть. Ни от чего.');

-- 88. Морж-великан
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (88, 'Морж-великан', 2, 1, 3, 1, '8/40', 'img/088.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (88, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (88, 8, 4, '4', 7, 1, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 'На местности «Побережье» получает +1 к ходу.', 'На льдине он король. На берегу — просто очень большой король.');

-- 89. Студёный фьорд
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (89, 'Студёный фьорд', 2, 2, 3, 1, '9/40', 'img/089.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (89, 5, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (89, 9, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: побережье. Существо не стихии Волна, закончившее здесь ход, в следующий ход передвигается на 1 клетку меньше.', 'Вода в нём такая холодная, что рыба носит шубы. Так, по крайней мере, говорят местные.');

-- 90. Нарвал
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (90, 'Нарвал', 2, 1, 3, 1, '10/40', 'img/090.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (90, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (90, 10, 3, '3', 4, 2, 1, 2, 4, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. От его сильного удара нельзя увернуться: Уклонение против него не действует.', 'Бивень нарвала стоит как дом. Поймать нарвала стоит жизни.');

-- 91. Скальд прибоя
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (91, 'Скальд прибоя', 2, 1, 3, 1, '11/40', 'img/091.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (91, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (91, 1, 2, '2', 2, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Дружественные существа в соседних клетках получают +1 к среднему удару.', 'Он поёт о битвах, в которых не был. Но поёт так, что в них хочется быть.');

-- 92. Водяной
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (92, 'Водяной', 2, 2, 3, 1, '12/40', 'img/092.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (92, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (92, 2, 3, '3', 4, 2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 'Восстановление 1. Раз в игру может затянуть под лёд соседнее существо, у которого 2 жизни или меньше: оно погибает.', 'Хозяин омута. Омут, впрочем, считает иначе.');

-- 93. Якорь утопленников
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (93, 'Якорь утопленников', 2, 3, 3, 2, '13/40', 'img/093.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (93, -1, 5, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (93, 3, 4, '4', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 'Артефакт. Носителя нельзя сдвинуть с места чужими способностями; он получает Защиту от магии.', 'Его бросили на дно вместе с командой. Команда так и держится за цепь.');

-- 94. Лось-вожак
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (94, 'Лось-вожак', 3, 1, 3, 1, '14/40', 'img/094.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (94, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (94, 4, 4, '4', 6, 3, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 'Дружественные существа стихии Чаща, начинающие ход рядом с ним, получают +1 к ходу.', 'Рога шире тропы. Поэтому и тропа стала шире.');

-- 95. Снежная рысь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (95, 'Снежная рысь', 3, 1, 3, 1, '15/40', 'img/095.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (95, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (95, 5, 2, '2', 2, 3, 1, 2, 3, 1, 0, 0, 0, 0, 0, 0, 'Уклонение. Первая её атака в игре получает +1 ко всем ударам.', 'Следов не оставляет. Кроме тех, что на вас.');

-- 96. Шаманка Берёзового круга
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (96, 'Шаманка Берёзового круга', 3, 2, 3, 2, '16/40', 'img/096.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (96, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (96, 6, 3, '3', 3, 1, 0, 1, 2, 0, 0, 0, 0, 1, 1, 0, 'Защита от яда и магии. Раз в ход даёт соседнему дружественному существу Восстановление 1 до конца следующего хода.', 'Бубен из бересты, голос из ветра, память из земли.');

-- 97. Ельник Мёрзлый
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (97, 'Ельник Мёрзлый', 3, 1, 3, 1, '17/40', 'img/097.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (97, 2, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (97, 7, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: лес. Летающие существа не могут заканчивать ход на этой местности.', 'Ели стоят так тесно, что снег здесь идёт вбок.');

-- 98. Трутовик
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (98, 'Трутовик', 3, 1, 3, 1, '18/40', 'img/098.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (98, -1, -1, -1, -1, 3);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (98, 8, 1, '1', 1, -1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 'Симбионт-паразит. Сам не передвигается: прирастает к соседнему вражескому существу и в начале вашего хода отнимает у него 1 жизнь.', 'Сначала на коре появляется пятно. Потом не остаётся коры.');

-- 99. Медвежий оборотень
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (99, 'Медвежий оборотень', 3, 3, 3, 2, '19/40', 'img/099.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (99, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (99, 9, 5, '5', 7, 2, 2, 4, 5, 0, 0, 0, 0, 0, 0, 1, 'Восстановление 1. Пока ранен, получает +1 к среднему и сильному ударам.', 'Днём — бортник из соседней деревни. Ночью за мёдом лучше не ходить.');

-- 100. Кора старого дуба
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (100, 'Кора старого дуба', 3, 1, 3, 1, '20/40', 'img/100.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (100, -1, 2, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (100, 10, 2, '2', 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 'Артефакт. Носитель получает +3 к жизни и Защиту от яда.', 'Дуб простоял тысячу лет. Его кора, надеемся, выдержит хотя бы одну битву.');

-- 101. Страж перевала (переиздание карты 22, картинка та же)
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (101, 'Страж перевала', 4, 2, 3, 1, '21/40', 'img/022.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (101, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (101, 2, 3, '3', 6, 1, 1, 3, 4, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. Если в этот ход не передвигался, получает +1 к сильному удару. На местности «Горы» получает +1 к жизни.', 'Перевал снова закрыт. Теперь — и для мёртвых.');

-- 102. Хранитель кургана
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (102, 'Хранитель кургана', 4, 3, 3, 2, '22/40', 'img/102.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (102, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (102, 3, 6, '6', 9, 1, 3, 3, 4, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Вражеские существа стихии Сумрак в соседних клетках не восстанавливают жизнь.', 'Он сторожит курган не от воров. Он сторожит мир от того, что внутри.');

-- 103. Рунописец
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (103, 'Рунописец', 4, 1, 3, 1, '23/40', 'img/103.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (103, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (103, 4, 2, '2', 2, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Раз в игру наносит руну на соседнее дружественное существо: оно получает Защиту от магии до конца игры.', 'Руна — это слово, которое не стирается. Поэтому он пишет медленно.');

-- 104. Перевал Трёх Ветров
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (104, 'Перевал Трёх Ветров', 4, 2, 3, 1, '24/40', 'img/104.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (104, 3, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (104, 5, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: горы. Существа стихии Камень получают здесь Защиту от выстрелов.', 'Три ветра дерутся здесь с начала времён. Путники им только мешают.');

-- 105. Камнеед
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (105, 'Камнеед', 4, 1, 3, 1, '25/40', 'img/105.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (105, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (105, 6, 3, '3', 5, 1, 2, 2, 3, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Вместо атаки может разрушить соседнюю стену или артефакт-доспех на соседнем существе.', 'Говорят, от гранита у него изжога. Но он не жалуется.');

-- 106. Щитоносец
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (106, 'Щитоносец', 4, 1, 3, 1, '26/40', 'img/106.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (106, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (106, 7, 2, '2', 4, 1, 1, 1, 2, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. Выстрелы, проходящие через соседние с ним клетки, наносят на 1 ранение меньше.', 'Его дело — стоять. Остальное — дело тех, кто за ним.');

-- 107. Живая глыба
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (107, 'Живая глыба', 4, 2, 3, 1, '27/40', 'img/107.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (107, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (107, 8, 4, '4', 8, 1, 1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 'Вражеские существа, войдя в соседнюю с ней клетку, заканчивают передвижение.', 'Лежала тысячу лет. Встала — и сразу не в духе.');

-- 108. Чародейка Ильва
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (108, 'Чародейка Ильва', 5, 4, 3, 2, '28/40', 'img/108.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (108, -1, -1, -1, 2, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (108, 9, 7, '7', 5, 2, 1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 'Уклонение, защита от магии. Раз в ход может переставить дружественное существо в пределах 3 клеток на любую пустую клетку рядом с собой.', '<i>«Ветер не спрашивает, куда ему дуть. Я тоже не спрашиваю»</i>.');

-- 109. Снежная сова
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (109, 'Снежная сова', 5, 1, 3, 1, '29/40', 'img/109.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (109, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (109, 10, 1, '1', 1, -2, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 'Полёт. Уклонение. Видит бесплотных: дружественные существа рядом с ней атакуют их без штрафа.', 'Ухнет трижды — жди гостей. Ухнет четырежды — прячь детей.');

-- 110. Вьюга
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (110, 'Вьюга', 5, 2, 3, 1, '30/40', 'img/110.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (110, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (110, 1, 3, '3', 3, -2, -1, 1, 3, 0, 0, 1, 0, 0, 0, 0, 'Полёт. Бесплотная. Защита от выстрелов. Не наносит слабого удара.', 'Заметёт и следы, и тропу, и того, кто по ней шёл.');

-- 111. Орёл-курганник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (111, 'Орёл-курганник', 5, 1, 3, 1, '31/40', 'img/111.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (111, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (111, 2, 3, '3', 3, -2, 1, 2, 3, 0, 0, 0, 1, 0, 0, 0, 'Полёт. Удар с разбега.', 'Гнездится на курганах. Мёртвые не возражают.');

-- 112. Штормовой великан
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (112, 'Штормовой великан', 5, 3, 3, 2, '32/40', 'img/112.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (112, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (112, 3, 7, '7', 10, 2, 2, 4, 6, 0, 1, 0, 0, 0, 0, 0, 'Двойная атака. Его сильный удар отбрасывает цель на 1 клетку назад.', 'Когда он чихает, на побережье ждут шторма.');

-- 113. Посох вьюги
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (113, 'Посох вьюги', 5, 2, 3, 2, '33/40', 'img/113.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (113, -1, 4, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (113, 4, 3, '3', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Артефакт. Раз в ход носитель может сделать выстрел на 3 клетки с силой 2; поражённая цель теряет Полёт до конца хода.', 'Посох холоднее руки. Со временем рука тоже становится холоднее.');

-- 114. Юркий ветрогон
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (114, 'Юркий ветрогон', 5, 1, 3, 1, '34/40', 'img/114.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (114, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (114, 5, 1, '1', 1, 3, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 'Уклонение. Может проходить сквозь клетки с дружественными существами.', 'Мальчишка на побегушках у ветра. Ветер им доволен.');

-- 115. Щур, король курганов
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (115, 'Щур, король курганов', 6, 4, 3, 2, '35/40', 'img/115.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (115, -1, -1, -1, 4, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (115, 6, 9, '9', 10, 1, 3, 4, 6, 0, 0, 0, 0, 1, 1, 1, 'Защита от магии и яда. Восстановление 1. Раз в ход дружественное существо стихии Сумрак, погибшее рядом с ним, возвращается в игру с 1 жизнью.', 'Он спал под курганом тысячу лет.' || char(10) || 'Его разбудили. Зря.');

-- 116. Курганное умертвие
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (116, 'Курганное умертвие', 6, 2, 3, 1, '36/40', 'img/116.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (116, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (116, 7, 4, '4', 5, 1, 2, 3, 3, 0, 0, 0, 0, 0, 0, 0, 'Раны, нанесённые его ударами, нельзя исцелить до конца игры.', 'Кольца на его пальцах старше нашего языка.');

-- 117. Ехидна мёрзлых топей
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (117, 'Ехидна мёрзлых топей', 6, 1, 3, 1, '37/40', 'img/117.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (117, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (117, 8, 2, '2', 3, 2, 1, 2, 2, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Её укус отравляет: раненое существо теряет ещё 1 жизнь в начале своего следующего хода.', 'Засыпает на зиму вместе с болотом. Просыпается раньше него.');

-- 118. Могильная тень
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (118, 'Могильная тень', 6, 1, 3, 1, '38/40', 'img/118.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (118, -1, -1, 2, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (118, 9, 2, '2', 2, 2, -1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Бесплотная. Не наносит слабого удара. На местности «Топи» получает Уклонение.', 'Тень без хозяина. Ищет себе нового.');

-- 119. Курганная топь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (119, 'Курганная топь', 6, 2, 3, 1, '39/40', 'img/119.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (119, 4, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (119, 10, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: топи. Первое существо стихии Сумрак, погибшее на этой местности, возвращается в игру с 1 жизнью.', 'Мёртвые здесь лежат неглубоко. И неспокойно.');

-- 120. Вороньё
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (120, 'Вороньё', 6, 1, 3, 1, '40/40', 'img/120.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (120, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (120, 1, 1, '1', 1, -2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Полёт. Против раненых существ получает +1 к сильному удару.', 'Прилетает до битвы. Улетает последним.');

-- ================= Набор 4: Расколотая корона (карты 121–160) =================

-- 121. Бомбардир
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (121, 'Бомбардир', 1, 1, 4, 1, '1/40', 'img/121.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (121, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (121, 2, 3, '3', 3, 1, 0, 2, 4, 0, 0, 0, 0, 0, 0, 0, 'Выстрел: на 4 клетки, сила 3. Не может стрелять два хода подряд.', 'Порох — это огонь, который научился ждать.');

-- 122. Лавовая гончая
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (122, 'Лавовая гончая', 1, 1, 4, 1, '2/40', 'img/122.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (122, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (122, 3, 2, '2', 3, 3, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Оставляет горящий след: вражеское существо, вошедшее в клетку, которую гончая покинула в этот ход, получает 1 ранение.', 'По следу её не пустишь — след горит.');

-- 123. Огнепоклонник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (123, 'Огнепоклонник', 1, 1, 4, 1, '3/40', 'img/123.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (123, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (123, 4, 1, '1', 2, 2, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Пока в игре есть ваша местность стихии Пламя, получает +1 к среднему удару.', 'Корону расплавили. Огонь остался — ему и молимся.');

-- 124. Лавовое поле
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (124, 'Лавовое поле', 1, 2, 4, 1, '4/40', 'img/124.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (124, 1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (124, 5, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: степь. Нелетающее существо не стихии Пламя, начинающее здесь ход, получает 1 ранение.', 'Земля здесь ещё не решила, твёрдая она или жидкая.');

-- 125. Ведьма углей
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (125, 'Ведьма углей', 1, 2, 4, 2, '5/40', 'img/125.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (125, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (125, 6, 4, '4', 3, 1, 0, 2, 3, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии.' || char(13) || char(10) || 'Раз в ход: выстрел на 3 клетки с силой 2; если цель от него погибла, ведьма восстанавливает 1 жизнь.', 'Гадает на углях. Угли всегда отвечают: «гори».');

-- 126. Красный дракончик
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (126, 'Красный дракончик', 1, 2, 4, 1, '6/40', 'img/126.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (126, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (126, 7, 3, '3', 3, -2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Полёт. Раз в игру выдыхает огонь: все существа в соседних клетках получают по 1 ранению.', 'Маленький, но уже считает своим всё, что блестит.');

-- 127. Мастер пламени
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (127, 'Мастер пламени', 1, 3, 4, 2, '7/40', 'img/127.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (127, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (127, 8, 5, '5', 4, 1, 1, 3, 5, 0, 1, 0, 0, 0, 0, 0, 'Двойная атака. Дружественные существа стихии Пламя в пределах 2 клеток получают +1 к слабому удару.', 'Учит подмастерьев просто: кто не обжёгся — тот не понял.');

-- 128. Морской разбойник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (128, 'Морской разбойник', 2, 1, 4, 1, '8/40', 'img/128.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (128, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (128, 9, 2, '2', 3, 2, 1, 2, 2, 0, 0, 0, 1, 0, 0, 0, 'Удар с разбега. Ранив существо с артефактом, может забрать этот артефакт себе.', 'Корона раскололась — значит, можно брать по кусочку.');

-- 129. Кракен
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (129, 'Кракен', 2, 4, 4, 2, '9/40', 'img/129.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (129, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (129, 10, 9, '9', 12, 1, 3, 5, 6, 0, 1, 0, 0, 0, 0, 1, '<b>Двойная атака</b>. <b>Восстановление 1</b>. Стоя на местности «Побережье», может атаковать любое существо в пределах 2 клеток.', 'Флот уходил на войну двенадцатью кораблями. Вернулась одна мачта.');

-- 130. Жемчужная корона
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (130, 'Жемчужная корона', 2, 4, 4, 2, '10/40', 'img/130.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (130, -1, 5, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (130, 1, 5, '5', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Артефакт. Надевается только на героя. Носитель получает +2 к жизни, а дружественные существа стихии Волна рядом с ним — +1 к слабому удару.', 'Половина расколотой короны. Вторую ищут до сих пор.');

-- 131. Тритон-копейщик
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (131, 'Тритон-копейщик', 2, 1, 4, 1, '11/40', 'img/131.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (131, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (131, 2, 3, '3', 4, 2, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 'Может атаковать существо через одну клетку, если клетка между ними пуста.', 'Копьё длиннее его самого. Это не недостаток — это тактика.');

-- 132. Ундина
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (132, 'Ундина', 2, 2, 4, 1, '12/40', 'img/132.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (132, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (132, 3, 3, '3', 2, 2, -1, 1, 2, 1, 0, 0, 0, 0, 0, 0, 'Бесплотная. Уклонение. Не наносит слабого удара.', 'Её можно увидеть в струе водопада. Поймать — нельзя.');

-- 133. Рыба-прилипала
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (133, 'Рыба-прилипала', 2, 1, 4, 1, '13/40', 'img/133.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (133, -1, -1, -1, -1, 3);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (133, 4, 1, '1', 1, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Симбионт-паразит: цепляется к соседнему вражескому существу и передвигается вместе с ним; в начале вашего хода оно теряет 1 жизнь.', 'Выглядит безобидно. «Выглядит» — ключевое слово.');

-- 134. Ярина-следопыт
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (134, 'Ярина-следопыт', 3, 3, 4, 2, '14/40', 'img/134.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (134, -1, -1, -1, 3, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (134, 5, 5, '5', 5, 3, 2, 3, 4, 1, 0, 0, 1, 0, 0, 0, 'Уклонение. Удар с разбега. Капканы и штрафы местностей на неё не действуют.', 'Она прошла всё королевство из конца в конец и не встретила ни одного короля.');

-- 135. Терновый страж
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (135, 'Терновый страж', 3, 1, 4, 1, '15/40', 'img/135.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (135, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (135, 6, 2, '2', 4, -1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 1, 'Не передвигается. Восстановление 1. Кто атакует его в ближнем бою, получает 1 ранение.', 'Вырос на месте старой ограды. Ограду, видимо, никто не просил уходить.');

-- 136. Волчья стая
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (136, 'Волчья стая', 3, 2, 4, 1, '16/40', 'img/136.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (136, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (136, 7, 4, '4', 5, 3, 2, 2, 3, 0, 1, 0, 0, 0, 0, 0, 'Двойная атака. Если рядом с целью стоит другое ваше существо, получает +1 к сильному удару.', 'Волки не знают, чья теперь это земля. Им всё равно — она вкусная.');

-- 137. Вековая дубрава
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (137, 'Вековая дубрава', 3, 1, 4, 1, '17/40', 'img/137.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (137, 2, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (137, 8, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: лес. Дружественные существа стихии Чаща на этой местности получают Восстановление 1.', 'Дубы пережили трёх королей. Переживут и этого.');

-- 138. Дриада
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (138, 'Дриада', 3, 2, 4, 2, '18/40', 'img/138.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (138, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (138, 9, 3, '3', 3, 2, 0, 1, 2, 0, 0, 0, 0, 0, 1, 1, 'Защита от яда. Восстановление 1. Стоя на местности «Лес», может вместо передвижения перейти на любую клетку этой же местности.', 'Её дом — дерево. Её семья — роща. Её враг — вы, если у вас топор.');

-- 139. Жук-рогач
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (139, 'Жук-рогач', 3, 1, 4, 1, '19/40', 'img/139.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (139, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (139, 10, 2, '2', 3, 1, 1, 2, 2, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. Может перевернуть соседнее существо, у которого 2 жизни или меньше: оно пропускает свой следующий ход.', 'Воюет за самку, за пень, за лист. Сегодня — за корону.');

-- 140. Омела-кормилица
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (140, 'Омела-кормилица', 3, 1, 4, 1, '20/40', 'img/140.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (140, -1, -1, -1, -1, 2);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (140, 1, 1, '1', 3, -1, -1, -1, -1, 0, 0, 0, 0, 0, 0, 2, 'Симбионт-лоза. Не передвигается и не атакует. Существо, к которому она приросла, получает Восстановление 1.', 'Кормит того, на ком растёт. Пока тот не спросит чем.');

-- 141. Эйран Безвенечный
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (141, 'Эйран Безвенечный', 4, 4, 4, 2, '21/40', 'img/141.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (141, -1, -1, -1, 4, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (141, 2, 8, '8', 9, 2, 3, 4, 5, 0, 0, 1, 0, 1, 0, 0, 'Защита от выстрелов & магии. Пока на нём Осколок короны, все ваши существа стихии Камень получают +1 к жизни.', 'Корону раскололи у него на голове. Голова оказалась крепче.');

-- 142. Осколок короны
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (142, 'Осколок короны', 4, 3, 4, 2, '22/40', 'img/142.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (142, -1, 5, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (142, 3, 4, '4', 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 'Артефакт. Надевается только на героя. Носитель получает +1 ко всем ударам и Защиту от магии.', 'Трещина на нём свежая. Свежая, как обида.');

-- 143. Королевский гвардеец
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (143, 'Королевский гвардеец', 4, 1, 4, 1, '23/40', 'img/143.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (143, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (143, 4, 3, '3', 5, 1, 1, 2, 3, 0, 0, 1, 0, 0, 0, 0, 'Защита от выстрелов. Пока рядом с ним ваш герой, получает +1 к жизни.', 'Короля нет. Присяга есть.');

-- 144. Осадная башня
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (144, 'Осадная башня', 4, 2, 4, 2, '24/40', 'img/144.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (144, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (144, 5, 4, '4+1', 8, -1, -1, 2, 4, 0, 0, 0, 0, 0, 0, 0, 'Не передвигается. Не наносит слабого удара. Выстрел: на 4 клетки, сила 2. Если в отряде нет других существ стихии Камень, цена на 1 больше.', 'Её строили, чтобы взять столицу. Теперь она защищает то, что от столицы осталось.');

-- 145. Каменоломня
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (145, 'Каменоломня', 4, 1, 4, 1, '25/40', 'img/145.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (145, 3, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (145, 6, 1, '1', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: горы. Раз в игру ваше существо на этой местности может поставить стену в соседней пустой клетке.', 'Отсюда возили камень на дворец. Теперь возят обратно.');

-- 146. Хрустальный страж
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (146, 'Хрустальный страж', 4, 2, 4, 1, '26/40', 'img/146.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (146, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (146, 7, 4, '4', 5, 1, 1, 3, 3, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Может принять на себя заклинание, направленное на соседнее дружественное существо.', 'Прозрачен насквозь — и всё равно никто не знает, о чём он думает.');

-- 147. Гранитная черепаха
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (147, 'Гранитная черепаха', 4, 1, 4, 1, '27/40', 'img/147.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (147, -1, -1, -1, -1, 4);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (147, 8, 4, '4', 8, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 'Носитель: на ней может ехать один симбионт-наездник. Пока наездник на ней, оба получают Защиту от выстрелов.', 'Медленная, как правосудие. И такая же неотвратимая.');

-- 148. Целительница рассвета
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (148, 'Целительница рассвета', 5, 2, 4, 2, '28/40', 'img/148.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (148, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (148, 9, 3, '3', 2, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'Раз в ход исцеляет 2 раны у дружественного существа в пределах 2 клеток.', 'Она приходит с первым светом. Кто дождался — тот будет жить.');

-- 149. Гарпия
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (149, 'Гарпия', 5, 1, 4, 1, '29/40', 'img/149.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (149, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (149, 10, 2, '2', 2, -2, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 'Полёт. После атаки может отлететь на 1 клетку.', 'Визг слышно за версту. Когти — за мгновение.');

-- 150. Небесная ладья
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (150, 'Небесная ладья', 5, 3, 4, 2, '30/40', 'img/150.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (150, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (150, 1, 6, '6', 7, -2, 1, 3, 4, 0, 0, 1, 0, 0, 0, 0, 'Полёт. Защита от выстрелов. После своего передвижения может перенести соседнее дружественное существо на клетку рядом с собой.', 'Паруса из облаков, киль из молнии, команда из безумцев.');

-- 151. Молния в ножнах
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (151, 'Молния в ножнах', 5, 2, 4, 2, '31/40', 'img/151.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (151, -1, 1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (151, 2, 3, '3', 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 'Артефакт. Носитель получает Удар с разбега и +1 к среднему удару.', 'Доставать её стоит лишь однажды. Второй раз обычно не требуется.');

-- 152. Пересмешник
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (152, 'Пересмешник', 5, 1, 4, 1, '32/40', 'img/152.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (152, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (152, 3, 1, '1', 1, -2, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 'Полёт. Уклонение. Раз в игру может перенять способность соседнего существа до конца хода.', 'Передразнивает королей, жрецов и драконов. Драконов — недолго.');

-- 153. Эхо ущелья
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (153, 'Эхо ущелья', 5, 1, 4, 1, '33/40', 'img/153.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (153, -1, -1, 3, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (153, 4, 2, '2', 2, 2, -1, -1, 2, 0, 0, 0, 0, 0, 0, 0, 'Бесплотное. Наносит только сильный удар.', 'Крикни в ущелье — и оно ответит. Иногда когтями.');

-- 154. Чёрный регент
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (154, 'Чёрный регент', 6, 3, 4, 2, '34/40', 'img/154.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (154, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (154, 5, 6, '6', 6, 2, 2, 3, 5, 0, 0, 0, 0, 1, 0, 0, 'Защита от магии. Пока в вашем отряде нет героев, дружественные существа стихии Сумрак получают +1 к жизни.', 'Он правит до совершеннолетия наследника. Наследнику скоро четыреста.');

-- 155. Шёпот за троном
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (155, 'Шёпот за троном', 6, 2, 4, 2, '35/40', 'img/155.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (155, -1, -1, 2, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (155, 6, 3, '3', 2, 3, -1, 1, 3, 1, 0, 0, 0, 0, 0, 0, 'Бесплотный. Уклонение. Не наносит слабого удара. Может проходить сквозь стены.', 'Советник, которого никто не назначал. И никто не может уволить.');

-- 156. Отравитель
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (156, 'Отравитель', 6, 1, 4, 1, '36/40', 'img/156.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (156, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (156, 7, 2, '2', 2, 2, 1, 1, 2, 0, 0, 0, 0, 0, 1, 0, 'Защита от яда. Существо, раненое его ударом, не восстанавливает жизнь до конца своего следующего хода.', 'Вино было прекрасным. Особенно последний глоток.');

-- 157. Кровавый клещ
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (157, 'Кровавый клещ', 6, 1, 4, 1, '37/40', 'img/157.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (157, -1, -1, -1, -1, 3);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (157, 8, 1, '1', 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 'Симбионт-паразит. Цепляется к соседнему вражескому существу; каждый раз, когда оно теряет жизнь, клещ получает +1 к жизни, но не больше 4.', 'Мал, неприметен и терпелив. Как налог.');

-- 158. Кладбище мятежников
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (158, 'Кладбище мятежников', 6, 1, 4, 1, '38/40', 'img/158.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (158, 4, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (158, 9, 2, '2', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'Местность: топи. Бесплотные существа на этой местности получают +1 к среднему удару.', 'Их хоронили без имён. Имена они принесли с собой.');

-- 159. Проклятый рыцарь
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (159, 'Проклятый рыцарь', 6, 2, 4, 1, '39/40', 'img/159.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (159, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (159, 10, 5, '5', 7, 2, 2, 3, 4, 0, 0, 0, 1, 0, 0, -1, 'Удар с разбега. Проклятие: теряет 1 жизнь в начале вашего хода. Если рыцарь сам уничтожит вражеского героя, проклятие снимается до конца игры.', 'Он присягал королю, которого потом предал. Клятва держит крепче цепей.');

-- 160. Гниющий исполин
INSERT INTO Cards (card_index, card_name, card_elements, card_rarity, card_nset, card_type, card_number, image) VALUES (160, 'Гниющий исполин', 6, 2, 4, 1, '40/40', 'img/160.gif');
INSERT INTO Addit (card_index, area, artefact, ghost, hero, symb) VALUES (160, -1, -1, -1, -1, -1);
INSERT INTO Fulls (card_index, Author, cost, CostStr, Life, Move, LD, AD, SD, U, DA, DoS, UoR, DoM, DoT, R, "Desc", Text) VALUES (160, 1, 5, '5', 12, 1, 3, 3, 5, 0, 0, 0, 0, 0, 1, -2, 'Защита от яда. Гниение: теряет 2 жизни в начале вашего хода. Погибнув, наносит по 1 ранению всем существам рядом.', 'Его видно за версту. Слышно за две. Чуют за десять.');
