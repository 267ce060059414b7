#!/usr/bin/env python3
# Writes record.sqlite3: a record file as the desktop's SQLite (Debian's, through Python's
# sqlite3) keeps it — the store's own table, write-ahead log mode — with the values that
# tests/engine/RecordFileTest.cpp expects: two hundred keys over several pages, texts in more
# than one script, and one value long enough to spill onto overflow pages.
import os
import sqlite3
import sys

out = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'record.sqlite3')
for suffix in ('', '-wal', '-shm'):
    if os.path.exists(out + suffix):
        os.remove(out + suffix)
db = sqlite3.connect(out)
db.execute('PRAGMA journal_mode=WAL')
db.execute('CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID')
rows = [('k%03d' % i, ('筹码%d é ' % i) * (i % 7 + 1)) for i in range(200)]
rows.append(('long', 'e\u0301' * 3000))
db.executemany('INSERT INTO kv (key, value) VALUES (?, ?)', rows)
db.commit()
db.execute('PRAGMA wal_checkpoint(TRUNCATE)')
db.close()
sys.exit(0 if not os.path.exists(out + '-wal') or os.path.getsize(out + '-wal') == 0 else 1)
