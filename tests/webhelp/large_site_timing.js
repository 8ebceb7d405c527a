#!/usr/bin/env node
// Times a large Web Help site in Chromium as a reader opens it from disk:
// the frame set with its contents tree usable, the search page, a first and
// a later query (from Enter to the painted hit list) and the bytes each query
// loaded. Prints the figures and leaves screenshots of the tree and a search.
//   node tests/webhelp/large_site_timing.js SITE_FOLDER [SCREENSHOT_FOLDER]
// SITE_FOLDER is a built site, e.g. /tmp/orivel-large/100000/web after
// scripts/large-project-benchmark.sh; the queries are words of its pages.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const url = require('url');

const CHROMIUM = process.env.ORIVEL_CHROMIUM || '/usr/bin/chromium';
const QUERIES = (process.env.ORIVEL_QUERIES || 'kalo,topic 5000,shinetor').split(',');

async function waitFor(what, check, timeout = 60000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    try { if (await check()) return; } catch (e) { /* frame not there yet */ }
    await new Promise((r) => setTimeout(r, 10));
  }
  throw new Error('timed out waiting for ' + what);
}

function frame(page, name) {
  return page.frame({ name });
}

// The size of the site's files the frame has loaded: its page and its
// scripts, less those of `before`.
async function loadedFiles(f) {
  return f.evaluate(() => [location.href].concat(Array.prototype.map.call(document.scripts, (s) => s.src).filter(Boolean)));
}

function bytesOf(names, site, before = []) {
  let bytes = 0;
  for (const name of names) {
    if (before.includes(name)) continue;
    const file = decodeURIComponent(new URL(name).pathname);
    if (file.startsWith(site) && fs.existsSync(file)) bytes += fs.statSync(file).size;
  }
  return bytes;
}

// From the start of the frame's navigation to the end of its load event.
async function loadTime(f) {
  return f.evaluate(() => { const e = performance.getEntriesByType('navigation')[0]; return e ? e.loadEventEnd : -1; });
}

async function main() {
  const site = path.resolve(process.argv[2] || '');
  const shots = process.argv[3];
  if (!fs.existsSync(path.join(site, 'index.htm'))) throw new Error('no site at ' + site);
  const { chromium } = require(path.join(__dirname, 'node_modules', 'playwright-core'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orivel-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking'],
    viewport: { width: 1200, height: 800 },
  });
  try {
    const page = context.pages()[0] || await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(e.message));
    let t0 = Date.now();
    await page.goto(url.pathToFileURL(path.join(site, 'index.htm')).href);
    await waitFor('the contents tree', () => frame(page, 'tree').evaluate(() => window.loaded === true));
    const treeMs = Date.now() - t0;
    const treeBytes = bytesOf(await loadedFiles(frame(page, 'tree')), site);
    const treeLoad = await loadTime(frame(page, 'tree'));
    if (shots) {
      await frame(page, 'tree').evaluate(() => { const a = document.querySelector('#tree a, a'); if (a) a.focus(); });
      await page.screenshot({ path: path.join(shots, 'tree.png') });
    }

    t0 = Date.now();
    await frame(page, 'tree').click('#tabs a[href="webhelpsearch.htm"]');
    await waitFor('the search page', () => frame(page, 'tree').evaluate(() =>
      !!document.getElementById('query') && document.readyState === 'complete' && !!orivelSearch.manifest()));
    const searchPageMs = Date.now() - t0;
    const search = frame(page, 'tree');
    const searchPageBytes = bytesOf(await loadedFiles(search), site);
    const searchLoad = await loadTime(search);
    console.log('contents tree usable: ' + treeMs + ' ms from opening the site (tree page loaded in ' + treeLoad.toFixed(0) + ' ms, ' + (treeBytes / 1e6).toFixed(2) + ' MB loaded)');
    console.log('search page open: ' + searchPageMs + ' ms from the click (loaded in ' + searchLoad.toFixed(0) + ' ms, ' + (searchPageBytes / 1e6).toFixed(2) + ' MB loaded)');

    for (const [i, query] of QUERIES.entries()) {
      const before = await loadedFiles(search);
      await search.fill('#query', query);
      // From Enter to the hit list painted (the frame after the list is in place).
      const result = await search.evaluate((q) => new Promise((resolve) => {
        const start = performance.now();
        runSearch();
        (function poll() {
          if (window.searchShown === q) {
            requestAnimationFrame(() => resolve({ ms: performance.now() - start,
              hits: document.getElementById('status').textContent }));
          } else setTimeout(poll, 1);
        })();
      }), query);
      const bytes = bytesOf(await loadedFiles(search), site, before);
      console.log((i === 0 ? 'first' : 'later') + ' query "' + query + '": ' + result.ms.toFixed(0) + ' ms, '
        + result.hits + ', ' + (bytes / 1e6).toFixed(2) + ' MB loaded');
    }
    if (shots) {
      await waitFor('the excerpts', () => search.evaluate(() => document.querySelectorAll('#results mark').length > 0));
      await page.screenshot({ path: path.join(shots, 'search.png') });
    }
    if (errors.length) console.log('script errors: ' + errors.join('; '));
  } finally {
    await context.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
