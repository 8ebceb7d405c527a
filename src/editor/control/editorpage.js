// The editing surface's side of the page: runs in the application's own
// script world, so it works while the page's own scripts are switched off and
// its names never meet the page's.
(function () {
  'use strict';

  const BODY_MARK = 'orivel-body-start';
  const MARK_PREFIX = 'data-orivel-';
  const RUNTIME_ATTR = 'data-orivel-rt';
  const BASE_ATTR = 'data-orivel-base';
  const CONTROL_TAGS = new Set(['IMG', 'TABLE', 'HR', 'INPUT', 'SELECT', 'TEXTAREA', 'BUTTON',
    'OBJECT', 'EMBED', 'IFRAME', 'APPLET']);
  const INLINE_TAGS = new Set(['A', 'ABBR', 'ACRONYM', 'B', 'BDI', 'BDO', 'BIG', 'CITE', 'CODE',
    'DFN', 'EM', 'FONT', 'I', 'KBD', 'LABEL', 'MARK', 'NOBR', 'Q', 'S', 'SAMP', 'SMALL', 'SPAN',
    'STRIKE', 'STRONG', 'SUB', 'SUP', 'TT', 'U', 'VAR']);
  const HIDDEN_TEXT_PARENTS = new Set(['SCRIPT', 'STYLE', 'NOSCRIPT', 'TEMPLATE', 'TITLE']);
  const BLOCK_FORMATS = [
    ['Normal', 'p'], ['Formatted', 'pre'], ['Address', 'address'],
    ['Heading 1', 'h1'], ['Heading 2', 'h2'], ['Heading 3', 'h3'],
    ['Heading 4', 'h4'], ['Heading 5', 'h5'], ['Heading 6', 'h6'],
  ];

  const state = {
    objects: new Map(),      // handle -> element or range
    elementIds: new WeakMap(),
    nextId: 1,
    dirty: false,
    bodyAttributes: '',
    bridge: null,
    viewSheet: new CSSStyleSheet(),
    runtimeSheet: new CSSStyleSheet(),
    runtimeRules: new Map(), // runtime id -> css text
    nextRuntimeId: 1,
    showBorders: false,
    showDetails: false,
    largePage: false,
  };

  // ---- notifications to the widget ----

  function notify(kind) {
    if (state.bridge)
      state.bridge.notify(kind);
  }

  function connectBridge() {
    if (typeof QWebChannel === 'undefined' || typeof qt === 'undefined')
      return;
    new QWebChannel(qt.webChannelTransport, function (channel) {
      state.bridge = channel.objects.editorBridge;
    });
  }

  function isMarkOnly(record) {
    if (record.type === 'attributes' && record.attributeName &&
        record.attributeName.startsWith(MARK_PREFIX))
      return true;
    const head = document.head;
    return !!head && head.contains(record.target);
  }

  function takeMutations(records) {
    let changed = false;
    for (const r of records) {
      if (!isMarkOnly(r)) {
        changed = true;
        break;
      }
    }
    if (changed) {
      state.dirty = true;
      notify('changed');
    }
  }

  const observer = new MutationObserver(takeMutations);

  function watch() {
    observer.observe(document, {
      subtree: true, childList: true, attributes: true, characterData: true,
    });
    document.addEventListener('selectionchange', function () { notify('selection'); });
    document.addEventListener('input', function () { notify('changed'); });
    // A click on a picture selects it as a whole, so that its commands (the
    // picture dialog, a link around it) find it; the engine itself would
    // only move the caret beside it.
    document.addEventListener('mousedown', function (e) {
      const el = e.target;
      if ((e.button !== 0 && e.button !== 2) || !el || el.tagName !== 'IMG' || !document.body.contains(el))
        return;
      e.preventDefault();
      const r = document.createRange();
      r.selectNode(el);
      selectRange(r);
      notify('selection');
    }, true);
  }

  // ---- handles ----

  function elementHandle(el) {
    if (!el || el.nodeType !== 1)
      return 0;
    let id = state.elementIds.get(el);
    if (!id) {
      id = state.nextId++;
      state.elementIds.set(el, id);
      state.objects.set(id, el);
    }
    return id;
  }

  function rangeHandle(range) {
    const id = state.nextId++;
    state.objects.set(id, range);
    return id;
  }

  function object(id) {
    const o = state.objects.get(id);
    if (!o)
      throw new Error('stale handle ' + id);
    return o;
  }

  // ---- loading and reading the page ----

  function attributeText(el) {
    const parts = [];
    for (const a of el.attributes)
      parts.push(a.name + '=' + JSON.stringify(a.value));
    return parts.join(' ');
  }

  function escapeAttribute(value) {
    return value.replace(/&/g, '&amp;').replace(/"/g, '&quot;');
  }

  function applySheets() {
    const sheets = [state.viewSheet, state.runtimeSheet];
    if (state.largePage) {
      // Long pages render only what is near the view; the rest is laid out
      // when it scrolls in, which keeps loading a large page fast.
      const big = new CSSStyleSheet();
      big.replaceSync('body > * { content-visibility: auto; contain-intrinsic-size: auto 3em; }');
      sheets.push(big);
    }
    document.adoptedStyleSheets = sheets;
  }

  function refreshViewSheet() {
    const rules = [];
    if (state.showBorders) {
      rules.push('table:is([border="0"], :not([border])), table:is([border="0"], :not([border])) :is(td, th)' +
        ' { outline: 1px dotted #a0a0a0; outline-offset: -1px; }');
    }
    if (state.showDetails) {
      rules.push('a[name]:not([href]) { border-bottom: 1px dotted #ff0000; }');
      rules.push('a[name]:not([href]):empty { display: inline-block; width: 16px; height: 16px;' +
        ' background: red; border: 1px dotted gray; }');
    }
    state.viewSheet.replaceSync(rules.join('\n'));
  }

  function load(text, largePage, borders, details) {
    const parsed = new DOMParser().parseFromString(text, 'text/html');
    const root = document.adoptNode(parsed.documentElement);
    document.replaceChild(root, document.documentElement);
    const body = document.body || root.appendChild(document.createElement('body'));
    // Whatever the head's text put into the body ahead of the body tag is kept
    // in that text already; the editor shows the body's own content only.
    let marker = null;
    for (const n of body.childNodes) {
      if (n.nodeType === 8 && n.data === BODY_MARK) {
        marker = n;
        break;
      }
    }
    if (marker) {
      while (body.firstChild !== marker)
        body.removeChild(body.firstChild);
      body.removeChild(marker);
    }
    state.objects.clear();
    state.elementIds = new WeakMap();
    state.runtimeRules.clear();
    state.runtimeSheet.replaceSync('');
    state.largePage = !!largePage;
    state.showBorders = !!borders;
    state.showDetails = !!details;
    refreshViewSheet();
    applySheets();
    document.designMode = 'on';
    document.execCommand('defaultParagraphSeparator', false, 'p');
    // The caret starts where typing would go: at the first text the page
    // shows (the engine would put it there too, but the editor's own typing
    // rules need to see it there).
    const first = firstShownText();
    document.getSelection().collapse(first || body, 0);
    state.bodyAttributes = attributeText(body);
    observer.takeRecords();
    state.dirty = false;
    return true;
  }

  function firstShownText() {
    const w = textWalker();
    for (let n = w.nextNode(); n; n = w.nextNode()) {
      if (/[^ \t\r\n]/.test(n.data))
        return n;
    }
    return null;
  }

  function cleanCopy(node) {
    const marks = '[' + RUNTIME_ATTR + '],[' + BASE_ATTR + ']';
    if (!node.matches(marks) && !node.querySelector(marks))
      return node;
    const copy = node.cloneNode(true);
    copy.removeAttribute(RUNTIME_ATTR);
    for (const el of copy.querySelectorAll('[' + BASE_ATTR + ']'))
      el.remove();
    for (const el of copy.querySelectorAll('[' + RUNTIME_ATTR + ']'))
      el.removeAttribute(RUNTIME_ATTR);
    return copy;
  }

  function bodyTag(body) {
    let tag = '<body';
    for (const a of body.attributes)
      tag += ' ' + a.name + '="' + escapeAttribute(a.value) + '"';
    return tag + '>';
  }

  // [inner HTML of the body, rebuilt body tag or '' when its attributes are
  // as loaded]
  function readBody() {
    const body = document.body;
    const changed = attributeText(body) !== state.bodyAttributes;
    return [cleanCopy(body).innerHTML, changed ? bodyTag(body) : ''];
  }

  function readWhole() {
    return cleanCopy(document.documentElement).outerHTML;
  }

  function setBase(url) {
    let base = document.head && document.head.querySelector('base[' + BASE_ATTR + ']');
    if (!base) {
      if (!document.head)
        return false;
      base = document.createElement('base');
      base.setAttribute(BASE_ATTR, '');
      document.head.insertBefore(base, document.head.firstChild);
    }
    base.href = url;
    return true;
  }

  function isDirty() {
    takeMutations(observer.takeRecords());
    return state.dirty;
  }

  // ---- selection ----

  function selectionRange() {
    const s = document.getSelection();
    if (s.rangeCount)
      return s.getRangeAt(0);
    const r = document.createRange();
    r.setStart(document.body, 0);
    r.collapse(true);
    return r;
  }

  function controlOf(r) {
    if (r.startContainer === r.endContainer && r.startContainer.nodeType === 1 &&
        r.endOffset - r.startOffset === 1) {
      const n = r.startContainer.childNodes[r.startOffset];
      if (n && n.nodeType === 1 && CONTROL_TAGS.has(n.tagName))
        return n;
    }
    return null;
  }

  function selectionBookmark() {
    const s = document.getSelection();
    return s.rangeCount ? bookmarkOf(s.getRangeAt(0)) : '';
  }

  function selectionType() {
    const s = document.getSelection();
    if (!s.rangeCount)
      return 'None';
    const r = s.getRangeAt(0);
    if (controlOf(r))
      return 'Control';
    return r.collapsed ? 'None' : 'Text';
  }

  function ensureSelection() {
    const s = document.getSelection();
    if (!s.rangeCount || !document.body.contains(s.getRangeAt(0).commonAncestorContainer))
      s.collapse(document.body, 0);
  }

  function selectRange(r) {
    const s = document.getSelection();
    s.removeAllRanges();
    s.addRange(r);
  }

  // ---- runtime style: shown on screen, never written into the page ----

  function runtimeCss(el) {
    const id = el.getAttribute(RUNTIME_ATTR);
    return id ? (state.runtimeRules.get(id) || '') : '';
  }

  function rebuildRuntimeSheet() {
    const scratch = document.createElement('span');
    const rules = [];
    for (const [id, css] of state.runtimeRules) {
      scratch.style.cssText = css;
      const decls = [];
      for (let i = 0; i < scratch.style.length; ++i) {
        const p = scratch.style[i];
        decls.push(p + ': ' + scratch.style.getPropertyValue(p) + ' !important');
      }
      rules.push('[' + RUNTIME_ATTR + '="' + id + '"] { ' + decls.join('; ') + ' }');
    }
    state.runtimeSheet.replaceSync(rules.join('\n'));
  }

  function setRuntimeCss(el, css) {
    let id = el.getAttribute(RUNTIME_ATTR);
    if (!css) {
      if (id) {
        state.runtimeRules.delete(id);
        el.removeAttribute(RUNTIME_ATTR);
      }
    } else {
      if (!id) {
        id = String(state.nextRuntimeId++);
        el.setAttribute(RUNTIME_ATTR, id);
      }
      state.runtimeRules.set(id, css);
    }
    rebuildRuntimeSheet();
  }

  // ---- commands ----

  function blockFormatName(tag) {
    tag = String(tag || '').toLowerCase();
    for (const [name, t] of BLOCK_FORMATS) {
      if (t === tag)
        return name;
    }
    return 'Normal';
  }

  function blockFormatTag(name) {
    for (const [n, t] of BLOCK_FORMATS) {
      if (n.toLowerCase() === String(name).toLowerCase())
        return t;
    }
    return '';
  }

  function firstFamily(value) {
    const first = String(value || '').split(',')[0].trim();
    return first.replace(/^["']|["']$/g, '');
  }

  function textNodesIn(r, limit) {
    const nodes = [];
    const root = r.commonAncestorContainer;
    if (root.nodeType === 3)
      return [root];
    const w = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
    for (let n = w.nextNode(); n && nodes.length < limit; n = w.nextNode()) {
      if (r.intersectsNode(n) && n.data.trim() && isCountedText(n))
        nodes.push(n);
    }
    return nodes;
  }

  function valueKey(kind, textNode) {
    const el = textNode.parentElement;
    if (kind === 'formatBlock') {
      const b = blockOf(textNode);
      return b ? b.tagName : '';
    }
    const cs = getComputedStyle(el);
    return kind === 'fontName' ? cs.fontFamily : cs.fontSize;
  }

  function mixed(kind) {
    const r = selectionRange();
    if (r.collapsed)
      return false;
    const keys = new Set(textNodesIn(r, 500).map((n) => valueKey(kind, n)));
    return keys.size > 1;
  }

  function enabled(name) {
    try {
      return document.queryCommandEnabled(name);
    } catch (e) {
      return false;
    }
  }

  // kind: 'toggle' (pressed state), 'action', 'selection' (needs a selection),
  // 'value' (may be mixed), 'read' and 'always' (available in any editable page)
  function queryStatus(name, kind) {
    if (!document.body || document.designMode !== 'on')
      return 1;
    ensureSelection();
    if (kind === 'table')
      return cellOf(selectionRange().startContainer) ? 3 : 1;
    if (kind === 'selection')
      return selectionType() === 'None' ? 1 : 3;
    if (kind === 'read' || kind === 'always')
      return 3;
    if (!document.queryCommandSupported(name))
      return 0;
    if (!enabled(name))
      return 1;
    if (kind === 'toggle')
      return document.queryCommandState(name) ? 7 : 3;
    if (kind === 'value')
      return mixed(name) ? 11 : 3;
    return 3;
  }

  function ownBlock(node) {
    return node.nodeType === 1 && !INLINE_TAGS.has(node.tagName) ? node : blockOf(node);
  }

  // The engine's block format drops the block's attributes (its class, its
  // id); a selection inside one formatted block keeps them: the block gets
  // the new tag only.
  function renameBlock(tag) {
    const r = selectionRange();
    const block = ownBlock(r.startContainer);
    if (!block || block !== ownBlock(r.endContainer) ||
        !BLOCK_FORMATS.some((f) => f[1] === block.tagName.toLowerCase()))
      return false;
    const points = [r.startContainer, r.startOffset, r.endContainer, r.endOffset];
    const renamed = document.createElement(tag);
    for (const a of block.attributes)
      renamed.setAttribute(a.name, a.value);
    while (block.firstChild)
      renamed.appendChild(block.firstChild);
    block.replaceWith(renamed);
    const at = (n) => (n === block ? renamed : n);
    const moved = document.createRange();
    moved.setStart(at(points[0]), points[1]);
    moved.setEnd(at(points[2]), points[3]);
    selectRange(moved);
    return true;
  }

  function exec(name, value) {
    ensureSelection();
    if (name === 'delete') {
      // A word picked by double-click would take a neighbouring blank with
      // it; the command deletes exactly what is selected.
      const s = document.getSelection();
      if (s.rangeCount)
        selectRange(s.getRangeAt(0).cloneRange());
    }
    if (name === 'formatBlock') {
      const tag = blockFormatTag(value);
      if (!tag)
        return false;
      if (renameBlock(tag)) {
        takeMutations(observer.takeRecords());
        return true;
      }
      value = '<' + tag + '>';
    }
    const done = document.execCommand(name, false, value === undefined || value === null ? '' : String(value));
    const records = observer.takeRecords();
    dropEmptiedStyles(records);
    repairNesting();
    takeMutations(records.concat(observer.takeRecords()));
    return done;
  }

  // Switching a style off can leave the element it was removed from with an
  // empty style attribute; the page would keep it as written.
  function dropEmptiedStyles(records) {
    for (const r of records) {
      if (r.type === 'attributes' && r.attributeName === 'style' && r.target.nodeType === 1
          && r.target.getAttribute('style') === '')
        r.target.removeAttribute('style');
    }
  }

  function read(name) {
    ensureSelection();
    const v = document.queryCommandValue(name);
    if (name === 'formatBlock')
      return blockFormatName(v);
    if (name === 'fontName')
      return firstFamily(v);
    if (name === 'fontSize')
      return Number(v) || 0;
    return v;
  }

  // ---- the calls the widget makes ----

  function textOfRange(r) {
    return r.toString();
  }

  function htmlOfRange(r) {
    const box = document.createElement('div');
    box.appendChild(r.cloneContents());
    return cleanCopy(box).innerHTML;
  }

  function insertHtml(r, html) {
    // What goes into an empty line replaces the space that held it open.
    const block = r.collapsed ? placeholderBlock(r.startContainer) : null;
    if (block) {
      const at = emptyPlaceholder(block);
      r.setStart(at.startContainer, at.startOffset);
      r.collapse(true);
    }
    r.deleteContents();
    const fragment = r.createContextualFragment(String(html));
    const last = fragment.lastChild;
    r.insertNode(fragment);
    if (last) {
      r.setStartAfter(last);
      r.collapse(true);
    }
    // A block pasted into a paragraph is lifted out of it; the range stays
    // right after what was pasted.
    if (repairNesting() && last && document.body.contains(last)) {
      r.setStartAfter(last);
      r.collapse(true);
    }
  }

  // The text portions a range covers: [{node, start, end}] in order.
  function textPortions(r) {
    const root = r.commonAncestorContainer;
    const nodes = [];
    if (root.nodeType === 3) {
      nodes.push(root);
    } else {
      const w = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
      for (let n = w.nextNode(); n; n = w.nextNode()) {
        if (r.intersectsNode(n))
          nodes.push(n);
      }
    }
    return nodes.map((n) => ({
      node: n,
      start: n === r.startContainer ? r.startOffset : 0,
      end: n === r.endContainer ? r.endOffset : n.length,
    })).filter((p) => p.end >= p.start);
  }

  // Gives a range a new text by changing only the characters that differ,
  // inside the text nodes that hold them: a word replaced inside a link or a
  // bookmark stays inside it, and the elements around keep their places.
  function replaceRangeText(r, text) {
    const portions = textPortions(r);
    if (!portions.length) {
      r.deleteContents();
      const t = document.createTextNode(text);
      r.insertNode(t);
      r.selectNode(t);
      return;
    }
    const old = portions.map((p) => p.node.data.slice(p.start, p.end)).join('');
    let prefix = 0;
    while (prefix < old.length && prefix < text.length && old[prefix] === text[prefix])
      ++prefix;
    let suffix = 0;
    while (suffix < old.length - prefix && suffix < text.length - prefix &&
           old[old.length - 1 - suffix] === text[text.length - 1 - suffix])
      ++suffix;
    const from = prefix;
    const to = old.length - suffix;
    const inserted = text.slice(prefix, text.length - suffix);
    // The new characters go where the first changed one stood, or after the
    // last kept one when nothing is replaced.
    let target = null;
    let at = 0;
    for (const p of portions) {
      const length = p.end - p.start;
      if (!target && ((from < to && from < at + length) || (from === to && from <= at + length && length > 0))) {
        target = p;
        target.insertAt = p.start + (from - at);
      }
      at += length;
    }
    if (!target) {
      target = portions[portions.length - 1];
      target.insertAt = target.end;
    }
    at = 0;
    for (const p of portions) {
      const length = p.end - p.start;
      const a = Math.max(from, at);
      const b = Math.min(to, at + length);
      if (b > a) {
        p.node.deleteData(p.start + (a - at), b - a);
        p.end -= b - a;
      }
      at += length;
    }
    target.node.insertData(target.insertAt, inserted);
    target.end += inserted.length;
    const first = portions[0];
    const last = portions[portions.length - 1];
    r.setStart(first.node, first.start);
    r.setEnd(last.node, last.end);
  }

  function rangeParent(r) {
    let n = r.commonAncestorContainer;
    const single = controlOf(r);
    if (single)
      n = single.parentNode;
    while (n && n.nodeType !== 1)
      n = n.parentNode;
    return elementHandle(n);
  }

  function elementProperty(el, name) {
    const v = el[name];
    if (v === undefined || v === null)
      return '';
    return typeof v === 'object' ? String(v) : v;
  }

  // The parts of this script kept in files of their own (text positions,
  // words and bookmarks; tables; pasting; typing and structure; find and
  // replace) are put in here when the page is prepared.
  // @parts

  const api = {
    load: load,
    readBody: readBody,
    readWhole: readWhole,
    setBase: setBase,
    isDirty: isDirty,
    setView: function (borders, details) {
      state.showBorders = !!borders;
      state.showDetails = !!details;
      refreshViewSheet();
      return true;
    },
    selectionType: selectionType,
    // What the undo history records, read at one moment: a key handled
    // between separate reads would pair a page with a later caret.
    historyState: function (whole) {
      return [whole ? readWhole() : readBody(), isDirty(), selectionType(), selectionBookmark()];
    },
    selectBookmark: function (bm) {
      const r = document.createRange();
      if (!moveToBookmark(r, bm))
        return false;
      selectRange(r);
      return true;
    },
    queryStatus: queryStatus,
    // Many commands at once, as the toolbars need them after every change.
    queryStatuses: function (list) {
      return list.map(function (c) {
        try {
          return queryStatus(c[0], c[1]);
        } catch (e) {
          return 1;
        }
      });
    },
    exec: exec,
    tableCommand: tableCommand,
    read: read,
    readValues: function (names) { return names.map(read); },
    blockFormatNames: function () { return BLOCK_FORMATS.map((f) => f[0]); },
    hasFocus: function () { return document.hasFocus(); },
    findRuns: findRuns,
    findSelect: findSelect,
    findReplace: findReplace,

    // document
    body: function () { return elementHandle(document.body); },
    elementsByTag: function (tag) {
      return Array.from(document.body.getElementsByTagName(tag), elementHandle);
    },
    selectionRange: function () { return rangeHandle(selectionRange().cloneRange()); },
    selectionItems: function () {
      const c = controlOf(selectionRange());
      return c ? [elementHandle(c)] : [];
    },
    selectElement: function (id) {
      const el = object(id);
      const r = document.createRange();
      r.selectNode(el);
      selectRange(r);
      return true;
    },
    bodyRange: function () {
      const r = document.createRange();
      r.selectNodeContents(document.body);
      return rangeHandle(r);
    },

    // text range
    rangeText: function (id) { return textOfRange(object(id)); },
    setRangeText: function (id, text) { replaceRangeText(object(id), String(text)); return true; },
    rangeHtml: function (id) { return htmlOfRange(object(id)); },
    pasteHtml: function (id, html) { insertHtml(object(id), html); return true; },
    pasteBlocks: pasteBlocks,
    rangeParent: function (id) { return rangeParent(object(id)); },
    collapse: function (id, toStart) { object(id).collapse(!!toStart); return true; },
    moveStart: function (id, unit, count) { return moveBoundary(object(id), 'start', unit, count); },
    moveEnd: function (id, unit, count) { return moveBoundary(object(id), 'end', unit, count); },
    duplicate: function (id) { return rangeHandle(object(id).cloneRange()); },
    inRange: function (id, otherId) {
      const a = object(id);
      const b = object(otherId);
      return a.compareBoundaryPoints(Range.START_TO_START, b) <= 0 &&
             a.compareBoundaryPoints(Range.END_TO_END, b) >= 0;
    },
    selectRange: function (id) { selectRange(object(id).cloneRange()); return true; },
    getBookmark: function (id) { return bookmarkOf(object(id)); },
    moveToBookmark: function (id, bm) { return moveToBookmark(object(id), bm); },
    releaseRange: function (id) { state.objects.delete(id); return true; },
    toWordStart: function (id) { toWordStart(object(id)); return true; },
    nextWord: function (id, first) { return nextWord(object(id), !!first); },

    // element
    tagName: function (id) { return object(id).tagName; },
    getAttribute: function (id, name) {
      const v = object(id).getAttribute(name);
      return v === null ? null : v;
    },
    setAttribute: function (id, name, value) { object(id).setAttribute(name, String(value)); return true; },
    removeAttribute: function (id, name) {
      const el = object(id);
      const had = el.hasAttribute(name);
      el.removeAttribute(name);
      return had;
    },
    innerHTML: function (id) { return cleanCopy(object(id)).innerHTML; },
    setInnerHTML: function (id, html) { object(id).innerHTML = String(html); return true; },
    outerHTML: function (id) { return cleanCopy(object(id)).outerHTML; },
    setOuterHTML: function (id, html) { object(id).outerHTML = String(html); return true; },
    innerText: function (id) { return object(id).innerText; },
    setInnerText: function (id, text) { object(id).innerText = String(text); return true; },
    parentElement: function (id) { return elementHandle(object(id).parentElement); },
    styleText: function (id) { return object(id).style.cssText; },
    setStyleText: function (id, css) { object(id).style.cssText = String(css); return true; },
    runtimeStyleText: function (id) { return runtimeCss(object(id)); },
    setRuntimeStyleText: function (id, css) { setRuntimeCss(object(id), String(css)); return true; },
    property: function (id, name) { return elementProperty(object(id), name); },
    setProperty: function (id, name, value) { object(id)[name] = value; return true; },
    textRange: function (id) {
      const r = document.createRange();
      r.selectNodeContents(object(id));
      return rangeHandle(r);
    },

    // tables
    rows: function (id) { return Array.from(object(id).rows || [], elementHandle); },
    cells: function (id) { return Array.from(object(id).cells || [], elementHandle); },
    insertRow: function (id, index) { return elementHandle(object(id).insertRow(index)); },
    insertCell: function (id, index) { return elementHandle(object(id).insertCell(index)); },
  };

  window.orivelEditor = {
    call: function (name, args) {
      const f = api[name];
      if (!f)
        throw new Error('unknown call ' + name);
      return f.apply(null, args || []);
    },
  };

  watch();
  watchPaste();
  watchTyping();
  connectBridge();
})();
