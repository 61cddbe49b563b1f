#!/usr/bin/env bash
# A larger card database from the sample: COPIES copies of its 160 cards
# (with their FAQ entries), each copy's names ending in its number.  Enough
# for the walk benchmark until the synthetic generator exists.
#   bench/replicate-sample.sh SAMPLE_DB COPIES OUT_DB
set -euo pipefail
sample=$1 copies=$2 out=$3
cp "$sample" "$out"
sqlite3 "$out" <<SQL
CREATE TEMP TABLE k(i INTEGER);
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $copies - 1) INSERT INTO k SELECT i FROM n;
CREATE TEMP TABLE c AS SELECT * FROM Cards;
CREATE TEMP TABLE a AS SELECT * FROM Addit;
CREATE TEMP TABLE f AS SELECT * FROM Fulls;
CREATE TEMP TABLE q AS SELECT * FROM FAQ;
CREATE TEMP TABLE c2 AS SELECT * FROM c, k;
UPDATE c2 SET card_index = card_index + i * 1000, card_name = card_name || ' ' || i;
INSERT INTO Cards SELECT $(sqlite3 "$sample" "SELECT group_concat(name, ', ') FROM pragma_table_info('Cards')") FROM c2;
CREATE TEMP TABLE a2 AS SELECT * FROM a, k;
UPDATE a2 SET card_index = card_index + i * 1000;
INSERT INTO Addit SELECT $(sqlite3 "$sample" "SELECT group_concat(name, ', ') FROM pragma_table_info('Addit')") FROM a2;
CREATE TEMP TABLE f2 AS SELECT * FROM f, k;
UPDATE f2 SET card_index = card_index + i * 1000;
INSERT INTO Fulls SELECT $(sqlite3 "$sample" "SELECT group_concat('\"' || name || '\"', ', ') FROM pragma_table_info('Fulls')") FROM f2;
CREATE TEMP TABLE q2 AS SELECT * FROM q, k;
UPDATE q2 SET card_index = card_index + i * 1000;
INSERT INTO FAQ SELECT $(sqlite3 "$sample" "SELECT group_concat(name, ', ') FROM pragma_table_info('FAQ')") FROM q2;
SQL
echo "$out: $(sqlite3 "$out" 'SELECT count(*) FROM Cards') cards"
