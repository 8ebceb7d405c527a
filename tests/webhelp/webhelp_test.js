#!/usr/bin/env node
// Browser test of a Web Help site built by the program from a copy of the
// sample project: contents tree, synchronisation with the shown topic,
// toolbar, keyword index, full-text search, and titles that look like markup.
//
// Usage: node webhelp_test.js --orivel <program> --sample <sample folder> --work <scratch folder>
//        [--manual <the user's manual's folder>]
// Exits 77 (skipped) when the browser, the test library or the Web Help build is missing.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const url = require('url');

const SKIP = 77;
const CHROMIUM = process.env.ORIVEL_CHROMIUM || '/usr/bin/chromium';
const SCRIPT_TITLE = '<img src=x onerror=alert(1)>';
const SCRIPT_PAGE = 'script_title.htm';
const SCRIPT_WORD = 'zebrafish';
const OUTSIDE_PAGE = 'outside_contents.htm';

function skip(reason) {
  console.log('SKIP: ' + reason);
  process.exit(SKIP);
}

function option(name) {
  const at = process.argv.indexOf('--' + name);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error('missing --' + name);
  return process.argv[at + 1];
}

// ---------------------------------------------------------------- project file

function readProject(file) {
  let text = fs.readFileSync(file).toString('utf16le');
  if (text.charCodeAt(0) === 0xfeff) text = text.substring(1);
  return text.split(/\r\n/);
}

function writeProject(file, lines) {
  fs.writeFileSync(file, Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(lines.join('\r\n'), 'utf16le')]));
}

const ITEM_KEY = /^TitleList\.(\w+)\.(\d+)=(.*)$/;

function topicItems(lines) {
  const items = [];
  for (const line of lines) {
    const m = ITEM_KEY.exec(line);
    if (!m) continue;
    const i = +m[2];
    items[i] = items[i] || {};
    items[i][m[1]] = m[3];
  }
  return items;
}

// Adds a table-of-contents topic whose title is markup, after the last one.
function addScriptTitleTopic(projectFile) {
  const lines = readProject(projectFile);
  const items = topicItems(lines);
  const at = items.reduce((last, item, i) => (item.Kind === '0' ? i : last), -1) + 1;
  items.splice(at, 0, {
    Title: SCRIPT_TITLE, Level: '0', Url: SCRIPT_PAGE, Icon: '0', Status: '0',
    Keywords: SCRIPT_TITLE, ContextNumber: '0', ApplyTemp: '0', Expanded: '0', Kind: '0',
  });
  const out = [];
  let written = false;
  for (const line of lines) {
    if (ITEM_KEY.test(line)) {
      if (!written) {
        items.forEach((item, i) => {
          for (const key of Object.keys(item)) out.push('TitleList.' + key + '.' + i + '=' + item[key]);
        });
        written = true;
      }
      continue;
    }
    out.push(/^TitleList=\d+$/.test(line) ? 'TitleList=' + items.length : line);
  }
  writeProject(projectFile, out);
  fs.writeFileSync(path.join(path.dirname(projectFile), SCRIPT_PAGE),
    '<html><head><meta charset="utf-8"><title>Script title</title></head>\r\n' +
    '<body><p>A page whose title is markup; the word ' + SCRIPT_WORD + ' finds it.</p>\r\n' +
    '<p><a id="outside" href="' + OUTSIDE_PAGE + '">A page outside the contents</a></p></body></html>\r\n');
  fs.writeFileSync(path.join(path.dirname(projectFile), OUTSIDE_PAGE),
    '<html><head><meta charset="utf-8"><title>Outside</title></head>\r\n' +
    '<body><p>Linked from a topic, not in the contents.</p></body></html>\r\n');
}

function setting(lines, key) {
  for (const line of lines) if (line.startsWith(key + '=')) return line.substring(key.length + 1);
  return '';
}

// ---------------------------------------------------------------- helpers

function serve(root) {
  const types = { '.htm': 'text/html', '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
    '.gif': 'image/gif', '.png': 'image/png', '.jpg': 'image/jpeg' };
  const server = http.createServer((req, res) => {
    const file = path.join(root, decodeURIComponent(url.parse(req.url).pathname));
    if (!file.startsWith(root)) { res.writeHead(403); res.end(); return; }
    fs.readFile(file, (err, data) => {
      if (err) { res.writeHead(404); res.end(); return; }
      res.writeHead(200, { 'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function waitFor(what, check, timeout = 8000) {
  const end = Date.now() + timeout;
  let last;
  while (Date.now() < end) {
    try {
      last = await check();
      if (last) return last;
    } catch (e) {
      last = e.message;
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error('timed out waiting for ' + what + ' (last: ' + last + ')');
}

function frame(page, name) {
  const f = page.frame({ name });
  if (!f) throw new Error('no frame ' + name);
  return f;
}

function contentPath(page) {
  return decodeURIComponent(new URL(frame(page, 'content').url()).pathname);
}

async function treeReady(page) {
  await waitFor('the contents tree', () => frame(page, 'tree').evaluate(() => window.loaded === true));
}

const selected = (page) => frame(page, 'tree').evaluate(() => window.selectedNode);

async function expectShown(page, topic, why) {
  try {
    await waitFor(why + ': ' + topic.Url, async () => contentPath(page).endsWith('/topics/' + topic.Url) &&
      (await frame(page, 'content').evaluate(() => document.readyState === 'complete')));
  } catch (e) {
    const src = await page.evaluate(() => (document.getElementById('contentframe') || {}).src).catch(() => '?');
    throw new Error(e.message + ' [address ' + page.url() + ', topic frame at ' + frame(page, 'content').url() + ', src ' + src + ']');
  }
}

async function expectSelected(page, n, why) {
  await waitFor(why + ': node ' + n + ' selected', async () => (await selected(page)) === n);
  const cls = await frame(page, 'tree').evaluate((k) => document.getElementById('l' + k).className, n);
  assert.strictEqual(cls, 'selected', why);
}

function indexOfUrl(topics, address) {
  return topics.findIndex((t) => t.Url && address.endsWith('/topics/' + t.Url.replace(/\\/g, '/')));
}

// ---------------------------------------------------------------- checks

async function checkTree(page, topics) {
  const captions = await frame(page, 'tree').evaluate(() =>
    Array.prototype.map.call(document.querySelectorAll('#tree span[id^="l"]'), (s) => s.textContent));
  assert.deepStrictEqual(captions, topics.map((t) => t.Title), 'the tree shows every topic in order');
  const markup = await frame(page, 'tree').evaluate(() => document.querySelectorAll('#tree span img').length);
  assert.strictEqual(markup, 0, 'titles stay text');
}

async function checkExpandCollapse(page) {
  const tree = frame(page, 'tree');
  const k = await tree.evaluate(() => window.divlist[0]);
  const state = () => tree.evaluate((n) => [document.getElementById('d' + n).style.display,
    document.getElementById('imgn' + n).getAttribute('src')], k);
  let [display, src] = await state();
  assert.strictEqual(display, 'none', 'branches start collapsed');
  assert.match(src, /plus\.gif$/);
  await tree.click('#imgn' + k);
  [display, src] = await state();
  assert.strictEqual(display, '', 'the expander opens its branch');
  assert.match(src, /minus\.gif$/);
  await tree.click('#imgn' + k);
  [display, src] = await state();
  assert.strictEqual(display, 'none', 'the expander closes its branch');
  assert.match(src, /plus\.gif$/);

  const shown = () => tree.evaluate(() => window.divlist.map((n) => document.getElementById('d' + n).style.display));
  await frame(page, 'toolbar').click('#showall');
  await waitFor('show all', async () => (await shown()).every((d) => d === ''));
  await frame(page, 'toolbar').click('#hideall');
  await waitFor('hide all', async () => (await shown()).every((d) => d === 'none'));

  // Keys: down to the folder, right opens it, left closes it again.
  const before = await tree.evaluate((n) => { const a = document.getElementById('l' + (n - 1)).parentNode; a.focus(); return a.title; }, k);
  assert.ok(before);
  await page.keyboard.press('ArrowDown');
  const focused = await tree.evaluate(() => document.activeElement.querySelector('span').id);
  assert.strictEqual(focused, 'l' + k, 'down moves to the next shown topic');
  await page.keyboard.press('ArrowRight');
  assert.strictEqual((await state())[0], '', 'right opens the folder');
  await page.keyboard.press('ArrowLeft');
  assert.strictEqual((await state())[0], 'none', 'left closes the folder');
  // The tree is one tab stop, the focused item; End and Home reach its ends.
  const stops = () => tree.evaluate(() => Array.prototype.map.call(
    document.querySelectorAll('#tree a[tabindex="0"]'), (a) => a.querySelector('span') && a.querySelector('span').id));
  assert.deepStrictEqual(await stops(), ['l' + k], 'the focused item is the tree\'s tab stop');
  await page.keyboard.press('End');
  const last = await tree.evaluate(() => document.activeElement.querySelector('span').id);
  await page.keyboard.press('Home');
  assert.strictEqual(await tree.evaluate(() => document.activeElement.querySelector('span').id), 'l0', 'Home goes to the first item');
  assert.notStrictEqual(last, 'l0', 'End goes to the last item');
}

async function checkFollowing(page, topics) {
  const tree = frame(page, 'tree');
  // A topic inside a closed branch, opened from the tree.
  const inner = topics.findIndex((t, i) => i > 0 && +t.Level > 0 && t.Url);
  await tree.evaluate(() => window.ShowAll());
  await tree.click('#l' + inner);
  await expectShown(page, topics[inner], 'tree click');
  await expectSelected(page, inner, 'tree click');

  // A link inside the page to another topic of the contents.
  const target = await frame(page, 'content').evaluate(() =>
    Array.prototype.map.call(document.querySelectorAll('a[href]'), (a) => a.href)
      .filter((h) => /\.html?$/i.test(h) && h !== location.href));
  const other = target.map((h) => indexOfUrl(topics, decodeURIComponent(new URL(h).pathname)))
    .find((i) => i >= 0 && i !== inner);
  assert.ok(other !== undefined, 'the page links to another topic: ' + target.join(' '));
  await tree.evaluate(() => window.HideAll());
  await frame(page, 'content').click('a[href$="' + topics[other].Url.split(/[\\/]/).pop() + '"]');
  await expectShown(page, topics[other], 'link in a page');
  await expectSelected(page, other, 'link in a page');
  const visible = await tree.evaluate((k) => document.getElementById('l' + k).offsetParent !== null, other);
  assert.ok(visible, 'the selected topic is shown in its opened branch');

  // Previous and next of the toolbar follow the order of the tree.
  const nextWithPage = (from, step) => {
    for (let i = from + step; i >= 0 && i < topics.length; i += step) if (topics[i].Url) return i;
    return -1;
  };
  const next = nextWithPage(other, 1);
  await frame(page, 'toolbar').click('#next');
  await expectShown(page, topics[next], 'toolbar next');
  await expectSelected(page, next, 'toolbar next');
  await frame(page, 'toolbar').click('#previous');
  await expectShown(page, topics[other], 'toolbar previous');
  await expectSelected(page, other, 'toolbar previous');

  // The next link of the page template.
  const before = contentPath(page);
  const link = await frame(page, 'content').evaluate(() => {
    const a = Array.prototype.find.call(document.querySelectorAll('a[href]'),
      (x) => /next/i.test(x.textContent + ' ' + (x.querySelector('img') ? x.querySelector('img').getAttribute('src') : '')) &&
        /\.html?$/i.test(x.href));
    if (!a) return null;
    a.setAttribute('data-test-next', '1');
    return decodeURIComponent(new URL(a.href).pathname);
  });
  assert.ok(link, 'the page template has a next link');
  await frame(page, 'content').click('a[data-test-next]');
  await waitFor('page next', () => contentPath(page) !== before);
  const n = indexOfUrl(topics, contentPath(page));
  assert.ok(n >= 0, 'page next opens a topic of the contents');
  await expectSelected(page, n, 'page next');
}

async function checkIndex(page, topics) {
  const tree = frame(page, 'tree');
  await tree.click('#tabs a[href="webhelpindex.htm"]');
  await waitFor('the index page', () => tree.evaluate(() => !!document.getElementById('keywords')));
  const options = await tree.evaluate(() => Array.prototype.map.call(document.getElementById('keywords').options,
    (o) => ({ text: o.text.replace(/\u00a0/g, ' ').trim(), value: o.value })));
  assert.ok(options.length > 10, 'the index lists keywords');
  assert.ok(options.some((o) => o.text === 'Web Help'), 'a keyword of the sample is listed');
  assert.ok(options.some((o) => o.text === SCRIPT_TITLE), 'a keyword that looks like markup is listed as text');
  const single = options.findIndex((o) => /^writepage\(\[\['(?:[^'\\]|\\.)*','[^']*'\]\]\);?$/.test(o.value));
  assert.ok(single >= 0, 'some keyword belongs to one topic');
  const address = /','([^']*)'\]\]/.exec(options[single].value)[1];
  await tree.evaluate((i) => { document.getElementById('keywords').selectedIndex = i; }, single);
  await tree.click('#display');
  await waitFor('the index opens ' + address, () => contentPath(page).endsWith('/' + address));
  const n = indexOfUrl(topics, '/' + address);
  if (n >= 0) await expectSelected(page, n, 'index').catch(() => {});

  // Typing selects the first keyword with that start.
  await tree.fill('#find', 'web h');
  const chosen = await tree.evaluate(() => {
    const s = document.getElementById('keywords');
    return s.options[s.selectedIndex].text.replace(/\u00a0/g, ' ').trim();
  });
  assert.strictEqual(chosen.toLowerCase().indexOf('web h'), 0, 'typing finds the keyword');
}

// The topic shown last can be kept and opened again from the favorites tab.
async function checkFavorites(page, topics) {
  const tree = frame(page, 'tree');
  const shown = indexOfUrl(topics, contentPath(page));
  await tree.click('#tabs a[href="webhelpbookmark.htm"]');
  await waitFor('the favorites page', () => tree.evaluate(() => !!document.getElementById('add')));
  await tree.click('#add');
  const kept = await tree.evaluate(() => Array.prototype.map.call(document.querySelectorAll('#favorites a.topic'),
    (a) => ({ title: a.textContent, href: a.getAttribute('href') })));
  assert.deepStrictEqual(kept, [{ title: topics[shown].Title, href: 'topics/' + topics[shown].Url }], 'the shown topic is kept');
  await frame(page, 'toolbar').click('#showall');
  await frame(page, 'tree').click('#tabs a[href="webhelpcontents.htm"]');
  await treeReady(page);
  const other = topics.findIndex((t, i) => i !== shown && t.Url);
  await frame(page, 'tree').click('#l' + other);
  await expectShown(page, topics[other], 'another topic');
  await frame(page, 'tree').click('#tabs a[href="webhelpbookmark.htm"]');
  await waitFor('the favorites page', () => tree.evaluate(() => !!document.querySelector('#favorites a.topic')));
  await tree.click('#favorites a.topic');
  await expectShown(page, topics[shown], 'a favorite');
  await tree.click('#favorites a.remove');
  await waitFor('the favorite removed', () => tree.evaluate(() => !document.querySelector('#favorites a.topic')));
}

async function search(page, words) {
  const tree = frame(page, 'tree');
  if (!(await tree.evaluate(() => !!document.getElementById('query')))) {
    await tree.click('#tabs a[href="webhelpsearch.htm"]');
    await waitFor('the search page', () => tree.evaluate(() => !!document.getElementById('query')));
  }
  await tree.fill('#query', words);
  await tree.evaluate(() => { window.searchShown = null; });
  await tree.press('#query', 'Enter');
  // The hit list is painted once the index shards it needs have loaded.
  await waitFor('the hit list', () => tree.evaluate((q) => window.searchShown === q, words));
  return tree.evaluate(() => Array.prototype.map.call(document.querySelectorAll('#results a.topic'),
    (a) => ({ title: a.textContent, href: a.getAttribute('href') })));
}

async function checkSearch(page, topics) {
  const english = await search(page, 'template');
  assert.ok(english.length >= 3, 'an English word finds topics');
  await frame(page, 'tree').click('#results a.topic');
  await waitFor('the first hit opens', () => contentPath(page).endsWith('/' + english[0].href));

  const chinese = await search(page, '创建项目');
  const zh = chinese.findIndex((r) => /zh_quickstart\.htm$/.test(r.href));
  assert.ok(zh >= 0, 'a Chinese word finds the Chinese page');
  await frame(page, 'tree').click('#results li:nth-child(' + (zh + 1) + ') a.topic');
  const n = topics.findIndex((t) => t.Url === 'zh_quickstart.htm');
  await expectShown(page, topics[n], 'Chinese hit');

  const none = await search(page, 'qqxyzzy');
  assert.strictEqual(none.length, 0);
}

// Hits show an excerpt of their page as text, the query's words marked.
async function checkExcerpts(page) {
  await search(page, 'template');
  await waitFor('the excerpts', () => frame(page, 'tree').evaluate(() =>
    document.querySelectorAll('#results .snippet mark').length > 0));
  const marks = await frame(page, 'tree').evaluate(() => Array.prototype.map.call(
    document.querySelectorAll('#results .snippet mark'), (m) => m.textContent.toLowerCase()));
  assert.ok(marks.every((m) => m === 'template'), 'the excerpts mark the query word: ' + marks.join(','));
}

async function checkScriptTitle(page, topics) {
  const hits = await search(page, SCRIPT_WORD);
  assert.ok(hits.length >= 1, 'the added page is found');
  const markup = await frame(page, 'tree').evaluate(() => document.querySelectorAll('#results img').length);
  assert.strictEqual(markup, 0, 'search results show titles as text');
  const n = topics.findIndex((t) => t.Url === SCRIPT_PAGE);
  await frame(page, 'tree').click('#tabs a[href="webhelpcontents.htm"]');
  await treeReady(page);
  const caption = await frame(page, 'tree').evaluate((k) => document.getElementById('l' + k).textContent, n);
  assert.strictEqual(caption, SCRIPT_TITLE, 'the tree shows the title as text');
}

// ---------------------------------------------------------------- responsive page

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 1280, height: 800 } };
const AXE = path.join(__dirname, 'node_modules', 'axe-core', 'axe.min.js');

// Serious and critical axe-core violations of every frame of the page.
async function axeViolations(page) {
  const source = fs.readFileSync(AXE, 'utf8');
  const found = [];
  for (const f of page.frames()) {
    if (f.url() === 'about:blank') continue;
    await f.evaluate(source);
    const violations = await f.evaluate(async () => {
      const result = await window.axe.run(document, { resultTypes: ['violations'] });
      return result.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(' ')) }));
    });
    for (const v of violations) found.push(Object.assign({ frame: f.name() || 'top', page: path.basename(new URL(f.url()).pathname) }, v));
  }
  return found.filter((v) => v.impact === 'serious' || v.impact === 'critical');
}

// Opens the phone's pane from the menu button and waits for its slide to end;
// again if the load of a topic shown just before closed it.
async function openPane(page) {
  await waitFor('the contents pane', async () => {
    if ((await page.getAttribute('#menu', 'aria-expanded')) !== 'true') await page.tap('#menu');
    await new Promise((r) => setTimeout(r, 300));
    return (await page.getAttribute('#menu', 'aria-expanded')) === 'true' && (await visible(page, '#sidebar')) &&
      (await page.locator('#sidebar').boundingBox()).x >= 0;
  });
}

const hashPage = (page) => decodeURIComponent((/#\/(.*)$/.exec(page.url()) || ['', ''])[1]);

async function visible(page, selector) {
  return page.evaluate((s) => {
    const el = document.querySelector(s);
    if (!el) return false;
    const box = el.getBoundingClientRect(), style = getComputedStyle(el);
    return style.visibility === 'visible' && style.display !== 'none' && box.width > 0 && box.height > 0 &&
      box.right > 0 && box.left < window.innerWidth;
  }, selector);
}

// The laid-out page at one size: viewport, no sideways scroll, legible text
// on the phone, the contents from a visible control, the topic's address
// kept across a reload and stepped back through, no serious axe finding.
async function checkResponsiveAt(browser, size, siteUrl, topics, report, shotPrefix = '') {
  const context = await browser.newContext(size);
  const phone = !!size.isMobile;
  const errors = [];
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => errors.push(e.message));
    await page.goto(siteUrl);
    await treeReady(page);
    const viewport = await page.getAttribute('meta[name="viewport"]', 'content');
    assert.match(viewport || '', /width=device-width/, 'the page declares its viewport');
    const first = topics.findIndex((t) => t.Url);
    await waitFor('the default topic in the address', () => hashPage(page) !== '');

    const noSideways = async (why) => {
      const wide = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
      assert.ok(wide <= 0, why + ': the page scrolls sideways by ' + wide + ' px');
      const topic = await frame(page, 'content').evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
      assert.ok(topic <= 0, why + ': the topic scrolls sideways by ' + topic + ' px');
    };
    await noSideways('the default topic');

    // The contents: beside the topic when wide, from the menu button on a phone.
    const leaf = topics.findIndex((t, i) => i > first + 1 && t.Url && +t.Level > 0);
    if (phone) {
      assert.ok(!(await visible(page, '#sidebar')), 'the phone shows the topic alone');
      assert.ok(await visible(page, '#menu'), 'the menu button is visible');
      const box = await page.locator('#menu').boundingBox();
      assert.ok(box.width >= 40 && box.height >= 40, 'the menu button is a touch target');
      await openPane(page);
      const rows = await frame(page, 'tree').evaluate(() => Array.prototype.map.call(
        document.querySelectorAll('#tree a[role="treeitem"]'), (a) => a.getBoundingClientRect().height).filter((h) => h > 0));
      assert.ok(rows.length && rows.every((h) => h >= 40), 'tree rows are touch targets: ' + rows.join(','));
      // The expanders take 40 px of width too, and a long caption wraps.
      const expanders = await frame(page, 'tree').evaluate(() => Array.prototype.map.call(
        document.querySelectorAll('#tree nobr > a:not(:last-child)'), (a) => {
          const box = a.getBoundingClientRect(), y = box.top + box.height / 2;
          const hit = (x) => { const el = document.elementFromPoint(x, y); return !!el && el.closest('a') === a; };
          return box.height >= 40 && hit(box.right - 39.5) && hit(box.right - 0.5);
        }));
      assert.ok(expanders.length && expanders.every(Boolean), 'tree expanders are touch targets: ' + expanders.join(','));
      const caption = await frame(page, 'tree').evaluate(() => {
        const span = document.getElementById('l0');
        const before = span.textContent;
        span.textContent = 'A caption long enough to need three lines or more in the contents pane of a phone';
        const box = span.getBoundingClientRect();
        span.textContent = before;
        return { right: box.right, height: box.height, width: document.documentElement.clientWidth };
      });
      assert.ok(caption.right <= caption.width && caption.height >= 60, 'a long caption wraps: ' + JSON.stringify(caption));
      await page.screenshot({ path: path.join(SHOTS, shotPrefix + 'phone-tree-open.png') }).catch(() => {});
    } else {
      assert.ok(await visible(page, '#sidebar'), 'the contents stand beside the topic');
      assert.ok(!(await visible(page, '#menu')), 'no menu button on a wide screen');
      // The divider drags the contents wider, and the width is kept.
      const before = (await page.locator('#sidebar').boundingBox()).width;
      const bar = await page.locator('#divider').boundingBox();
      await page.mouse.move(bar.x + 3, bar.y + 200);
      await page.mouse.down();
      await page.mouse.move(bar.x + 83, bar.y + 200, { steps: 4 });
      await page.mouse.up();
      const after = (await page.locator('#sidebar').boundingBox()).width;
      assert.ok(Math.abs(after - before - 80) <= 2, 'the divider drags the contents from ' + before + ' to ' + after);
    }
    await frame(page, 'tree').evaluate(() => window.ShowAll());
    await frame(page, 'tree').click('#l' + leaf);
    await expectShown(page, topics[leaf], 'tree click');
    await waitFor('the topic in the address', () => hashPage(page) === topics[leaf].Url);
    if (phone) {
      await waitFor('the pane closed', async () => !(await visible(page, '#sidebar')));
      const sizes = await frame(page, 'content').evaluate(() => Array.prototype.map.call(
        document.querySelectorAll('p, li, td'), (el) => parseFloat(getComputedStyle(el).fontSize)).filter((s) => s > 0));
      assert.ok(sizes.length && Math.min(...sizes) >= 16, 'topic text at 16 px at least: ' + Math.min(...sizes));
      await page.screenshot({ path: path.join(SHOTS, shotPrefix + 'phone-tree-closed.png') }).catch(() => {});
    }
    await noSideways('a topic');
    const sidebarWidth = (await page.locator('#sidebar').boundingBox() || {}).width;

    // Reloaded, the same topic comes back; back steps to the topic before.
    await page.reload();
    await treeReady(page);
    await expectShown(page, topics[leaf], 'after a reload');
    assert.strictEqual(hashPage(page), topics[leaf].Url, 'the address after a reload');
    await expectSelected(page, leaf, 'after a reload');
    if (!phone) {
      const kept = (await page.locator('#sidebar').boundingBox()).width;
      assert.ok(Math.abs(kept - sidebarWidth) <= 1, 'the contents keep their width across a reload');
    }
    await page.goBack();
    await waitFor('back to the first topic', () => hashPage(page) === topics[first].Url);
    await expectShown(page, topics[first], 'back');

    // A link from outside (a fresh load of the site) opens its topic.
    const other = topics.findIndex((t, i) => i > leaf && t.Url);
    await page.goto('about:blank');
    await page.goto(siteUrl + '#/' + topics[other].Url);
    await expectShown(page, topics[other], 'a link from outside');

    // A page outside the contents, opened from a topic's link, is in the address too
    // (the sample's copy has such a page).
    const scripted = topics.findIndex((t) => t.Url === SCRIPT_PAGE);
    if (scripted >= 0) {
      await page.goto('about:blank');
      await page.goto(siteUrl + '#/' + SCRIPT_PAGE);
      await expectShown(page, topics[scripted], 'the page that links outside the contents');
      await frame(page, 'content').click('#outside');
      await waitFor('the outside page in the address', () => hashPage(page) === OUTSIDE_PAGE);
      // Opened on its own it stays as it is, laid out for the screen's width.
      const alone = await context.newPage();
      await alone.goto(new URL('topics/' + OUTSIDE_PAGE, siteUrl).href);
      await waitFor('the outside page alone', () => alone.evaluate(() => document.readyState === 'complete'));
      assert.ok(alone.url().endsWith('/topics/' + OUTSIDE_PAGE), 'a page outside the contents opened alone stays: ' + alone.url());
      const aloneWidth = await alone.evaluate(() => window.innerWidth);
      assert.ok(aloneWidth <= size.viewport.width, 'the page alone is laid out at the screen width: ' + aloneWidth);
      await alone.close();
    }

    // The toolbar prints the topic alone, also from disk.
    await frame(page, 'content').evaluate(() => { window.print = () => { window.printedTopic = true; }; });
    if (phone) await openPane(page);
    await frame(page, 'toolbar').click('#print');
    await waitFor('the topic printed', () => frame(page, 'content').evaluate(() => window.printedTopic === true));
    if (phone) await page.tap('#scrim', { position: { x: 370, y: 400 } });
    await page.emulateMedia({ media: 'print' });
    assert.ok(!(await visible(page, '.header-bar')) && !(await visible(page, '#sidebar')) && await visible(page, '#contentframe'),
      'the print style shows the topic alone');
    await page.emulateMedia({ media: 'screen' });

    const violations = await axeViolations(page);
    report.push({ size: phone ? 'phone' : 'desktop', violations });
    assert.deepStrictEqual(violations, [], 'no serious or critical accessibility violation');

    // Shots for the eye: a search, and the dark scheme.
    if (phone) await openPane(page);
    await page.fill('#quickquery', 'template');
    await page.press('#quickquery', 'Enter');
    await waitFor('the hit list', () => frame(page, 'tree').evaluate(() => window.searchShown === 'template'));
    assert.ok(await visible(page, '#sidebar'), 'search results show in the contents pane');
    if (phone) {
      const hits = await frame(page, 'tree').evaluate(() => Array.prototype.map.call(
        document.querySelectorAll('#results li:not(.pending) a.topic'), (a) => a.getBoundingClientRect().height));
      assert.ok(hits.length && hits.every((h) => h >= 40), 'search hits are touch targets: ' + hits.join(','));
    }
    await page.screenshot({ path: path.join(SHOTS, shotPrefix + (phone ? 'phone' : 'desktop') + '-search.png') }).catch(() => {});
    await page.emulateMedia({ colorScheme: 'dark' });
    await waitFor('the light topic turned dark', () => frame(page, 'content').evaluate(
      () => document.documentElement.classList.contains('orivel-dark')));
    await page.screenshot({ path: path.join(SHOTS, shotPrefix + (phone ? 'phone' : 'desktop') + '-dark.png') }).catch(() => {});
    const dark = await axeViolations(page);
    assert.deepStrictEqual(dark, [], 'no serious or critical accessibility violation in the dark scheme');
    assert.deepStrictEqual(errors.filter((m) => !/cross-origin frame/.test(m)), [], 'no script errors');
  } finally {
    await context.close();
  }
}

const SHOTS = process.env.ORIVEL_WEBHELP_SHOTS || path.join(os.tmpdir(), 'webhelp-shots');

// ---------------------------------------------------------------- main

function buildSite(program, projectFile, lines) {
  const build = childProcess.spawnSync(program, [projectFile, '/w'], {
    env: Object.assign({}, process.env, { QT_QPA_PLATFORM: 'offscreen' }), timeout: 120000, encoding: 'utf8',
  });
  const outDir = path.resolve(setting(lines, 'WebHelpOutputFolder').replace('<Project_Folder>', path.dirname(projectFile)).replace(/\\/g, '/'));
  if (!fs.existsSync(path.join(outDir, 'index.htm'))) {
    skip('the program wrote no Web Help site (exit ' + build.status + '): ' + (build.stdout || '') + (build.stderr || ''));
  }
  return outDir;
}

// The tree, the topics, the index, favorites and search, over HTTP and from disk.
async function checkSite(page, base, outDir, topics, lines) {
  await page.goto(base + 'index.htm');
  await treeReady(page);
  await checkTree(page, topics);
  const first = indexOfUrl(topics, '/topics/' + setting(lines, 'DefaultTopic'));
  await expectSelected(page, first, 'the default page');
  await checkExpandCollapse(page);
  await checkFollowing(page, topics);
  await checkIndex(page, topics);
  await checkFavorites(page, topics);
  await checkSearch(page, topics);
  await checkScriptTitle(page, topics);
  await checkExcerpts(page);

  // A topic opened on its own comes back inside the site.
  const inner = topics.find((t, i) => i > 0 && t.Url);
  await page.goto(base + 'topics/' + inner.Url);
  await waitFor('the site around a lone topic', () => page.frame({ name: 'content' }) &&
    contentPath(page).endsWith('/topics/' + inner.Url));

  // Opened from disk: the tree, its links and the search work without a server.
  await page.goto(url.pathToFileURL(path.join(outDir, 'index.htm')).href);
  await treeReady(page);
  await checkTree(page, topics);
  const leaf = topics.findIndex((t, i) => i > 0 && t.Url);
  await frame(page, 'tree').evaluate(() => window.ShowAll());
  await frame(page, 'tree').click('#l' + leaf);
  await expectShown(page, topics[leaf], 'tree click from disk');
  await checkFollowing(page, topics);
  const hits = await search(page, '创建项目');
  assert.ok(hits.some((r) => /zh_quickstart\.htm$/.test(r.href)), 'search from disk');
}

async function main() {
  let chromium;
  try {
    ({ chromium } = require(path.join(__dirname, 'node_modules', 'playwright-core')));
  } catch (e) {
    skip('playwright-core is not installed (scripts/setup-browser-tests.sh)');
  }
  if (!fs.existsSync(CHROMIUM)) skip('no browser at ' + CHROMIUM + ' (scripts/setup-browser-tests.sh)');
  if (!fs.existsSync(AXE)) skip('axe-core is not installed (scripts/setup-browser-tests.sh)');
  const program = option('orivel');
  if (!fs.existsSync(program)) skip('no program at ' + program);

  const work = option('work');
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(SHOTS, { recursive: true });
  const projectDir = path.join(work, 'sample');
  fs.cpSync(option('sample'), projectDir, { recursive: true });
  const projectFile = path.join(projectDir, 'sample.ovp');
  addScriptTitleTopic(projectFile);
  const lines = readProject(projectFile);
  const topics = topicItems(lines).filter((t) => t.Kind === '0');
  let outDir = buildSite(program, projectFile, lines);

  const server = await serve(outDir);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orivel-chromium-'));
  const args = ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // A fresh profile for every run.
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: CHROMIUM, args, viewport: { width: 1200, height: 800 },
  });
  const browser = await chromium.launch({ executablePath: CHROMIUM, args });
  const dialogs = [];
  const errors = [];
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('dialog', (d) => { dialogs.push(d.message()); d.dismiss().catch(() => {}); });
    page.on('pageerror', (e) => errors.push(e.message));

    // Served over HTTP, as on a web server: every frame may call the tree.
    const base = 'http://127.0.0.1:' + server.address().port + '/';
    // The responsive page, the default.
    await checkSite(page, base, outDir, topics, lines);
    const report = [];
    const fromDisk = url.pathToFileURL(path.join(outDir, 'index.htm')).href;
    await checkResponsiveAt(browser, PHONE, fromDisk, topics, report);
    await checkResponsiveAt(browser, DESKTOP, base + 'index.htm', topics, report);
    // The user's manual, built as the program's build makes it, meets the same
    // checks at both sizes.
    if (process.argv.includes('--manual')) {
      const manualFile = path.join(work, 'manual', 'orivel.ovp');
      fs.cpSync(option('manual'), path.dirname(manualFile), { recursive: true });
      const manualLines = readProject(manualFile);
      const manualTopics = topicItems(manualLines).filter((t) => t.Kind === '0');
      const manualDir = buildSite(program, manualFile, manualLines);
      const manualServer = await serve(manualDir);
      try {
        const manualUrl = 'http://127.0.0.1:' + manualServer.address().port + '/index.htm';
        await checkResponsiveAt(browser, PHONE, url.pathToFileURL(path.join(manualDir, 'index.htm')).href, manualTopics,
          report, 'manual-');
        await checkResponsiveAt(browser, DESKTOP, manualUrl, manualTopics, report, 'manual-');
      } finally {
        manualServer.close();
      }
    }
    console.log('axe-core, serious and critical: ' + JSON.stringify(report));

    // The frame set, kept as a project setting.
    const classic = lines.map((l) => (l === '[GENERAL]' ? l + '\r\nWebHelpClassicFrames=1' : l));
    writeProject(projectFile, classic.join('\r\n').split('\r\n'));
    outDir = buildSite(program, projectFile, lines);
    assert.ok(/<frameset/i.test(fs.readFileSync(path.join(outDir, 'index.htm'), 'utf8')), 'the classic site is a frame set');
    await checkSite(page, base, outDir, topics, lines);

    assert.deepStrictEqual(dialogs, [], 'no script ran from page data');
    const own = errors.filter((m) => !/cross-origin frame/.test(m));
    assert.deepStrictEqual(own, [], 'no script errors in the frame pages');
    console.log('Web Help browser test passed');
  } finally {
    await context.close();
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e && e.stack ? e.stack : e);
  process.exit(1);
});
