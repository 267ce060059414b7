// One game per record: a page plays only while it holds the game, and a second page waits,
// saying so, until the first is closed, then starts by itself. With the Web Locks API the
// browser keeps the hold (released when the page goes); without it (plain http over a LAN,
// older browsers) a lease in localStorage that the holder renews every second and gives back
// when it closes (a BroadcastChannel tells the waiting pages at once). A holder whose lease
// was taken while it could not renew it (a page hidden long enough that its timers stopped)
// learns so (onLost) and must not save again.
'use strict';

window.P38OneGame = (function () {
  const LOCK = 'pocket38-game';
  const LEASE_KEY = 'pocket38.lease';
  const LEASE_MS = 5000;     // a lease not renewed for this long is free
  const RENEW_MS = 1000;
  const CONFIRM_MS = 250;    // two pages taking a free lease at once: the last writer keeps it
  const me = Math.random().toString(36).slice(2) + Date.now().toString(36);
  const channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel(LOCK) : null;
  let holding = false;
  let onLost = () => {};

  function readLease() {
    try {
      const lease = JSON.parse(localStorage.getItem(LEASE_KEY) || 'null');
      return lease && typeof lease.id === 'string' ? lease : null;
    } catch (e) {
      return null;
    }
  }
  function writeLease() {
    try {
      localStorage.setItem(LEASE_KEY, JSON.stringify({ id: me, until: Date.now() + LEASE_MS }));
      return true;
    } catch (e) {
      return false;
    }
  }
  function leaseFree() {
    const lease = readLease();
    return !lease || lease.id === me || lease.until < Date.now();
  }

  // Resolves once this page holds the game; `waiting()` is called once if it has to wait.
  function acquire(waiting) {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        let told = false;
        const hold = (lock) => {
          if (!lock) return null;
          holding = true;
          resolve();
          return new Promise(() => {});  // held while this page lives
        };
        navigator.locks.request(LOCK, { ifAvailable: true }, (lock) => {
          if (lock) return hold(lock);
          told = true;
          waiting();
          return navigator.locks.request(LOCK, hold);
        }).catch((e) => {
          console.warn('pocket38: Web Locks:', e);
          if (!told) resolve();  // a lock that cannot be asked for must not keep the game away
        });
      });
    }
    return new Promise((resolve) => {
      let told = false;
      let timer = 0;
      const attempt = () => {
        clearTimeout(timer);
        if (!leaseFree() || !writeLease()) {
          if (!told) {
            told = true;
            waiting();
          }
          timer = setTimeout(attempt, RENEW_MS);
          return;
        }
        setTimeout(() => {
          const lease = readLease();
          if (!lease || lease.id !== me) {
            timer = setTimeout(attempt, RENEW_MS);
            return;
          }
          holding = true;
          if (channel) channel.onmessage = null;
          setInterval(renew, RENEW_MS);
          resolve();
        }, CONFIRM_MS);
      };
      if (channel) channel.onmessage = (e) => { if (e.data === 'released') attempt(); };
      attempt();
    });
  }

  function renew() {
    if (!holding) return;
    const lease = readLease();
    if (lease && lease.id !== me && lease.until >= Date.now()) {
      holding = false;
      onLost();
      return;
    }
    writeLease();
  }

  // The page is going: the lease is free at once for a page that waits.
  function release() {
    if (!holding || (navigator.locks && navigator.locks.request)) return;
    holding = false;
    try {
      const lease = readLease();
      if (lease && lease.id === me) localStorage.removeItem(LEASE_KEY);
    } catch (e) {}
    if (channel) channel.postMessage('released');
  }
  return {
    acquire,
    release,
    renew,
    holding: () => holding,
    set onLost(fn) { onLost = fn; },
  };
})();
