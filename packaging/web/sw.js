// The site's service worker: after one visit the game starts and plays with no network. It
// keeps every file of one build, each checked against the digest the build wrote for it, and
// gives each page the files of the build its document came from, so that no page runs one
// build's script with another's module. seal.cmake writes BUILD and FILES above this text.

// One set of files per build and per copy of the site: two copies under different paths of a
// host share its caches, and neither may remove the other's.
const OURS = `velmoran ${self.registration.scope} `;
const CACHE = OURS + BUILD;
// Which build each page was given, kept where a newer worker finds it: the page goes on
// taking that build's files after a newer build has taken over the site.
const PAGES = OURS + 'pages';
const pageKey = (id) => `${self.registration.scope}?page=${encodeURIComponent(id)}`;
const buildOfPage = new Map();

const hex = (digest) => [...new Uint8Array(digest)].map((b) => b.toString(16).padStart(2, '0')).join('');

// A file as this build wrote it, or an error: the browser's own cache may answer first, and the
// server only when that copy is of another build. A server half way through taking a new
// build can give a file of the wrong one: the install then fails, and is tried again later.
async function fetchChecked(name, digest) {
  for (const cache of ['default', 'reload']) {
    const response = await fetch(name, { cache });
    if (!response.ok) throw new Error(`${name}: ${response.status}`);
    const body = await response.clone().arrayBuffer();
    if (hex(await crypto.subtle.digest('SHA-256', body)) === digest) return response;
  }
  throw new Error(`${name} is not the file of build ${BUILD}`);
}

// Keeps the files named, all of them or none: a set kept in part would play online and fail
// offline.
async function keep(names) {
  const checked = await Promise.all(names.map(async (name) => [name, await fetchChecked(name, FILES[name])]));
  const cache = await caches.open(CACHE);
  await Promise.all(checked.map(([name, response]) => cache.put(name, response)));
}

// A new build serves the next page that loads, once all of it is kept; the pages still open
// go on with the build they had.
self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    try {
      await keep(Object.keys(FILES));
    } catch (error) {
      await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  })());
});

// What is kept of a page: the build it was given, when its load began, and whether it has been
// seen open since.
const record = (page) => new Response(JSON.stringify(page));

// Forgets the pages that are gone, and removes every build that no page uses and that is not
// this one. A page whose load has just begun may not be among the clients yet: it is kept
// until it has been seen open, or for a minute.
async function removeUnused() {
  const pages = await caches.open(PAGES);
  const open = new Set((await self.clients.matchAll({ includeUncontrolled: true })).map((c) => c.id));
  const used = new Set([CACHE]);
  for (const request of await pages.keys()) {
    const id = new URL(request.url).searchParams.get('page');
    const page = await (await pages.match(request)).json();
    if (open.has(id) || (!page.seen && Date.now() - page.at < 60000)) {
      used.add(page.cache);
    } else {
      await pages.delete(request);
      buildOfPage.delete(id);
    }
  }
  const names = await caches.keys();
  await Promise.all(names.filter((name) => name.startsWith(OURS) && name !== PAGES && !used.has(name))
      .map((name) => caches.delete(name)));
}

self.addEventListener('activate', (event) => event.waitUntil(removeUnused()));

// The browser may empty the Cache Storage and leave this worker registered: a browser's
// "clear cached images and files" does, and so can its developer tools. Each page asks once
// it is ready, not sooner, as for the first keeping, and what has gone is kept again. Where
// the host has a newer build by then, nothing is: that build's worker keeps it whole.
let keeping = null;
async function keepMissing() {
  const names = Object.keys(FILES);
  // Opening a cache makes it: an emptied one is made again only once its files have come.
  const cache = await caches.has(CACHE) ? await caches.open(CACHE) : null;
  const kept = await Promise.all(names.map((name) => cache?.match(name)));
  const missing = names.filter((name, at) => !kept[at]);
  if (missing.length) await keep(missing);
}
self.addEventListener('message', (event) => {
  if (event.data !== 'keep') return;
  keeping ??= keepMissing().catch(() => {}).finally(() => { keeping = null; });
  event.waitUntil(keeping);
});

// The build a page's document came from; its first request here also tells that it is open.
async function cacheOf(clientId) {
  if (!clientId) return CACHE;
  if (!buildOfPage.has(clientId)) {
    const pages = await caches.open(PAGES);
    const kept = await pages.match(pageKey(clientId));
    const page = kept ? await kept.json() : { cache: CACHE, seen: true };
    if (!page.seen) await pages.put(pageKey(clientId), record({ ...page, seen: true }));
    buildOfPage.set(clientId, page.cache);
  }
  return buildOfPage.get(clientId);
}

// The page that a navigation brings takes this build; once it is open (and the page it
// replaced gone), what nothing uses any more goes.
async function navigated(event) {
  const id = event.resultingClientId;
  if (!id) return;
  const pages = await caches.open(PAGES);
  await pages.put(pageKey(id), record({ cache: CACHE, at: Date.now(), seen: false }));
  event.waitUntil((async () => {
    for (let tries = 0; tries < 100 && !await self.clients.get(id); ++tries) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await removeUnused();
  })());
}

async function answer(event) {
  const request = event.request;
  if (request.mode === 'navigate') await navigated(event);
  const url = new URL(request.url);
  url.search = '';
  if (url.pathname.endsWith('/')) url.pathname += 'index.html';
  const cacheName = await cacheOf(request.mode === 'navigate' ? null : event.clientId);
  return (await caches.match(url.href, { cacheName })) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  if (event.request.method === 'GET' && event.request.url.startsWith(self.registration.scope)) {
    event.respondWith(answer(event));
  }
});
