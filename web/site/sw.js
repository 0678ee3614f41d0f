// Keeps a copy of the whole site so that Pup Care starts and plays without a network (on a
// tablet's home screen in airplane mode). Every file is stored when the worker is installed;
// afterwards the copy answers first. A new build has a new cache name (made from the files'
// contents), so installing it replaces the old copy in one step.
'use strict';

const CACHE = 'pupcare-@SITE_VERSION@';
const FILES = [@SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('pupcare-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?scene=…): it is the same page.
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: request.mode === 'navigate' }))
      .then((copy) => copy || fetch(request)));
});
