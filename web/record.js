// The game's record in the browser, in two copies that every save writes: localStorage, written
// before the save returns (a page closed or reloaded a moment later keeps it), and IndexedDB,
// one transaction a save (what survives the browser being killed: it is on disk once the
// transaction completes, a few milliseconds later). Each copy carries the number of the save
// that wrote it; a page starts from the newer copy and brings the other up to date.
//
// A copy this page could not read (IndexedDB that never answered) is never written over
// unseen: when it answers later and holds a newer save than the one this page started from,
// the page stops saving and says so; so does a page whose localStorage copy another page has
// written since (web/one-game.js keeps that from happening). A copy that fails (storage full, a write that does not
// end, a connection the browser dropped: opened afresh) is retried every few seconds; the
// values stay here in memory meanwhile, and the page is told of every change of state
// (onChange) to say it on screen. Each IndexedDB write logs how long after the game's flush
// its oldest save became safe from a kill.
'use strict';

window.P38Record = (function () {
  const DB_NAME = 'pocket38';
  const STORE = 'record';
  const GENERATION = '#generation';  // the IndexedDB key of the save number (no game key starts with #)
  const LOCAL_KEY = 'pocket38.record';
  const OPEN_LIMIT_MS = 4000;  // an IndexedDB that has not opened by then is left for now
  const WRITE_LIMIT_MS = 3000; // a write not done by then is said to be stuck
  const RETRY_MS = 5000;

  const values = new Map();
  let generation = 0;       // the save number of what `values` holds
  let startGeneration = 0;  // the save this page started from
  let db = null;
  // This page has read the IndexedDB copy (at the start, or when it answered later): what it
  // finds there on opening it again is this page's own saves.
  let dbRead = false;
  // IndexedDB: 'opening', 'ok', 'full', 'stuck', 'failed', 'unavailable' or 'newer' (holds a
  // save this page never saw: not written). localStorage: 'ok', 'full', 'unavailable', 'newer'.
  const status = { idb: 'opening', local: 'ok', writing: false, durable: 0, lastWriteMs: 0,
                   legacy: false };
  const madeAt = new Map();  // when each save IndexedDB has not confirmed yet was made
  let idbDirty = new Set();  // keys IndexedDB has not been sent since they changed
  let idbFull = false;       // IndexedDB must be sent every key (its copy is stale or unknown)
  let retryTimer = 0;
  let onChange = () => {};

  function set(what, state) {
    if (status[what] === state) return;
    status[what] = state;
    onChange(what, state);
  }

  function withLimit(promise, ms, what) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(what + ' did not answer in ' + ms + ' ms')), ms);
      promise.then((v) => { clearTimeout(timer); resolve(v); },
                   (e) => { clearTimeout(timer); reject(e); });
    });
  }

  function request(r) {
    return new Promise((resolve, reject) => {
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    });
  }

  function openDb() {
    let factory = null;
    try {
      factory = typeof indexedDB !== 'undefined' ? indexedDB : null;
    } catch (e) {}  // some browsers throw on the mere access in private windows
    if (!factory) return Promise.reject(new Error('IndexedDB is not available'));
    return withLimit(new Promise((resolve, reject) => {
      const r = factory.open(DB_NAME, 1);
      r.onupgradeneeded = () => r.result.createObjectStore(STORE);
      r.onsuccess = () => {
        const opened = r.result;
        // Another page upgrading the database: this one lets go and opens again later.
        opened.onversionchange = () => { opened.close(); if (db === opened) db = null; };
        resolve(opened);
      };
      r.onerror = () => reject(r.error);
      r.onblocked = () => reject(new Error('IndexedDB is blocked by another page'));
    }), OPEN_LIMIT_MS, 'indexedDB.open');
  }

  // Everything the IndexedDB copy holds: {generation, values}.
  function readDb(d) {
    const tx = d.transaction(STORE, 'readonly');
    const store = tx.objectStore(STORE);
    return withLimit(Promise.all([request(store.getAllKeys()), request(store.getAll())]),
                     OPEN_LIMIT_MS, 'reading IndexedDB').then(([keys, vals]) => {
      const out = new Map();
      let g = 0;
      keys.forEach((k, i) => {
        if (k === GENERATION) g = Number(vals[i]) || 0;
        else out.set(String(k), String(vals[i]));
      });
      return { generation: g, values: out };
    });
  }

  function readLocal() {
    let text = null;
    try {
      text = localStorage.getItem(LOCAL_KEY);
    } catch (e) {
      set('local', 'unavailable');
      return null;
    }
    if (!text) return { generation: 0, values: new Map() };
    try {
      const parsed = JSON.parse(text);
      return { generation: Number(parsed.g) || 0, values: new Map(Object.entries(parsed.v || {})) };
    } catch (e) {
      console.error('pocket38: the localStorage copy does not read:', e);
      return { generation: 0, values: new Map() };
    }
  }

  // The save number the localStorage copy holds now (another tab may have written it).
  function localGeneration() {
    try {
      const text = localStorage.getItem(LOCAL_KEY);
      const m = text && /^\{"g":(\d+)/.exec(text);
      return m ? Number(m[1]) : 0;
    } catch (e) {
      return 0;
    }
  }

  // Opens both copies and keeps the newer: resolves once the game may start.
  async function load() {
    const local = readLocal();
    let fromDb = null;
    try {
      db = await openDb();
      fromDb = await readDb(db);
      dbRead = true;
      set('idb', 'ok');
    } catch (e) {
      console.error('pocket38: IndexedDB:', e && e.message ? e.message : e);
      db = null;
      set('idb', 'unavailable');
    }
    const best = [fromDb, local].filter(Boolean).sort((a, b) => b.generation - a.generation)[0];
    if (best) {
      generation = startGeneration = best.generation;
      for (const [k, v] of best.values) values.set(k, v);
    }
    // A copy behind the other is sent everything at the next save.
    idbFull = !fromDb || fromDb.generation !== generation;
    status.legacy = !best || (best.generation === 0 && best.values.size === 0);
    if (status.idb !== 'ok') scheduleRetry();
    else if (idbFull && generation > 0) writeDb();  // saves only localStorage has so far
    console.log(`pocket38: record loaded: save ${generation}, ${values.size} keys` +
                (fromDb ? '' : ' (IndexedDB not read)') + (local ? '' : ' (localStorage not read)'));
  }

  function writeLocal() {
    if (status.local === 'unavailable' || status.local === 'newer') return false;
    if (localGeneration() > generation - 1) {
      // A save this page did not make: another page plays this record now.
      set('local', 'newer');
      return false;
    }
    try {
      localStorage.setItem(LOCAL_KEY, JSON.stringify({ g: generation, v: Object.fromEntries(values) }));
      set('local', 'ok');
      return true;
    } catch (e) {
      console.error('pocket38: localStorage:', e && e.name);
      set('local', 'full');
      return false;
    }
  }

  function writeDb() {
    if (!db || status.writing) return;
    const keys = idbFull ? null : idbDirty;
    const sending = generation;
    idbDirty = new Set();
    const wasFull = idbFull;
    idbFull = false;
    status.writing = true;
    const started = performance.now();
    let settled = false;
    const stuck = setTimeout(() => { if (!settled) set('idb', 'stuck'); }, WRITE_LIMIT_MS);
    const done = (ok, why) => {
      if (settled) return;
      settled = true;
      clearTimeout(stuck);
      status.writing = false;
      if (ok) {
        // How long the oldest save this write carried waited to be safe from a kill: from the
        // game's flush (made in the frame a round's number is drawn) to the commit.
        const now = performance.now();
        let oldest = null;
        for (const [g, at] of madeAt) {
          if (g > sending) break;
          if (oldest === null) oldest = { g, at };
          madeAt.delete(g);
        }
        status.durable = sending;
        status.lastWriteMs = now - started;
        const safe = oldest ? `; save ${oldest.g} safe ${(now - oldest.at).toFixed(0)} ms ` +
                              'after it was made' : '';
        console.log(`pocket38: IndexedDB: saved ${sending} in ${status.lastWriteMs.toFixed(0)} ms` +
                    safe);
        set('idb', 'ok');
      } else {
        // What this write carried goes again with the next one.
        if (keys) for (const k of keys) idbDirty.add(k);
        idbFull = idbFull || wasFull;
        // Anything but a full quota may be a connection the browser lost (WebKit's, after a
        // while in the background): the next try opens a new one.
        if (why !== 'QuotaExceededError') closeDb(conn);
        if (status.idb !== 'newer') {
          console.error('pocket38: IndexedDB: the save did not complete:', why);
          set('idb', why === 'QuotaExceededError' ? 'full' : 'failed');
          scheduleRetry();
        }
      }
      if (status.idb === 'ok' && (idbFull || idbDirty.size > 0) && generation > status.durable)
        writeDb();
    };
    let tx;
    const conn = db;
    try {
      // Relaxed: complete once the write is with the operating system (it survives the
      // browser being killed; only a power cut before the disk's own flush could lose it).
      tx = conn.transaction(STORE, 'readwrite', { durability: 'relaxed' });
    } catch (e) {
      done(false, e && e.name);
      return;
    }
    tx.oncomplete = () => done(true);
    tx.onabort = () => done(false, tx.error ? tx.error.name : 'aborted');
    tx.onerror = (e) => e.preventDefault();  // the abort that follows says it
    const store = tx.objectStore(STORE);
    try {
      if (keys === null) {
        store.clear();
        for (const [k, v] of values) store.put(v, k);
      } else {
        for (const k of keys) {
          if (values.has(k)) store.put(values.get(k), k);
          else store.delete(k);
        }
      }
      store.put(sending, GENERATION);
      // Committed now, not when this (busy) page next gets to the requests' answers.
      if (tx.commit) tx.commit();
    } catch (err) {
      try {
        tx.abort();
      } catch (e) {}
    }
  }

  function closeDb(conn) {
    if (db !== conn) return;
    db = null;
    try {
      conn.close();
    } catch (e) {}
  }

  function scheduleRetry() {
    if (retryTimer) return;
    retryTimer = setTimeout(retry, RETRY_MS);
  }

  async function retry() {
    retryTimer = 0;
    if (status.idb === 'newer') return;
    if (status.local === 'full') writeLocal();
    if (!db) {
      try {
        const opened = await openDb();
        const there = await readDb(opened);
        if (!dbRead && there.generation > startGeneration) {
          // It answered at last, with a save this page never saw: it stays as it is.
          opened.close();
          set('idb', 'newer');
          return;
        }
        // The write below says whether it works again.
        db = opened;
        dbRead = true;
        idbFull = true;
      } catch (e) {
        scheduleRetry();
        return;
      }
    }
    if (status.idb !== 'ok' || idbFull || idbDirty.size > 0) writeDb();
    if (status.idb !== 'ok' && status.idb !== 'newer') scheduleRetry();
  }

  // The game's flush: `changes` maps a key to its new text, or to null for a key removed;
  // `clear` drops every key first. True when a copy that keeps it across a reload took it.
  function save(changes, clear) {
    if (status.local === 'newer' || status.idb === 'newer') return false;
    if (clear) {
      values.clear();
      idbFull = true;
    }
    for (const [k, v] of changes) {
      if (v === null) values.delete(k);
      else values.set(k, v);
      idbDirty.add(k);
    }
    generation += 1;
    madeAt.set(generation, performance.now());
    const local = writeLocal();
    if (status.local === 'newer') return false;
    if (db && status.idb !== 'newer') writeDb();
    else if (status.idb !== 'newer') scheduleRetry();
    return local || (status.idb === 'ok' && !!db);
  }

  return {
    load,
    save,
    status,
    values,
    // Whether the last save has reached IndexedDB and none waits.
    settled: () => !status.writing && status.durable === generation && status.idb === 'ok',
    generation: () => generation,
    // Another page holds the game now (web/one-game.js): nothing more is written from here.
    handOver: () => set('local', 'newer'),
    set onChange(fn) { onChange = fn; },
  };
})();
