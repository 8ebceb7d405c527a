// A part of editorpage.js, put into its function where it says "@parts":
// it shares that script's state and helpers.

  // ---- text positions: characters and words as an author counts them ----

  function isCountedText(node) {
    for (let p = node.parentNode; p && p !== document.body; p = p.parentNode) {
      if (HIDDEN_TEXT_PARENTS.has(p.nodeName))
        return false;
    }
    return true;
  }

  function textWalker(start) {
    const w = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT, {
      acceptNode: (n) => isCountedText(n) ? NodeFilter.FILTER_ACCEPT : NodeFilter.FILTER_REJECT,
    });
    if (start)
      w.currentNode = start;
    return w;
  }

  function blockOf(node) {
    for (let p = node.parentNode; p; p = p.parentNode) {
      if (p.nodeType === 1 && !INLINE_TAGS.has(p.tagName))
        return p;
    }
    return null;
  }

  // True when a line break, a picture or a block boundary lies between two
  // text nodes that follow each other.
  function separated(a, b) {
    if (blockOf(a) !== blockOf(b))
      return true;
    const w = document.createTreeWalker(document.body, NodeFilter.SHOW_ELEMENT | NodeFilter.SHOW_TEXT);
    w.currentNode = a;
    for (let n = w.nextNode(); n && n !== b; n = w.nextNode()) {
      if (n.nodeType === 1 && !INLINE_TAGS.has(n.tagName))
        return true;
    }
    return false;
  }

  // A position is {node: Text, offset}; separators between text nodes count
  // as one blank. A boundary between elements becomes the start of the first
  // text after it, or the end of the last text before it.
  function positionAt(container, offset) {
    if (container.nodeType === 3 && isCountedText(container))
      return { node: container, offset: offset };
    const w = textWalker();
    if (container.nodeType !== 3 && offset < container.childNodes.length) {
      const child = container.childNodes[offset];
      if (child.nodeType === 3 && isCountedText(child))
        return { node: child, offset: 0 };
      w.currentNode = child;
    } else {
      let last = container;
      while (last.lastChild)
        last = last.lastChild;
      w.currentNode = last;
    }
    const from = w.currentNode;
    const next = w.nextNode();
    if (next)
      return { node: next, offset: 0 };
    w.currentNode = from;
    const prev = from.nodeType === 3 && isCountedText(from) ? from : w.previousNode();
    return prev ? { node: prev, offset: prev.length } : null;
  }

  // The character after (forward) or before a position: its text, or ' ' for
  // a separator, and the position beyond it; null at either end.
  function step(pos, forward) {
    if (forward) {
      if (pos.offset < pos.node.length)
        return { ch: pos.node.data[pos.offset], pos: { node: pos.node, offset: pos.offset + 1 } };
      const w = textWalker(pos.node);
      let next = w.nextNode();
      while (next && next.length === 0)
        next = w.nextNode();
      if (!next)
        return null;
      if (separated(pos.node, next))
        return { ch: ' ', pos: { node: next, offset: 0 } };
      return { ch: next.data[0], pos: { node: next, offset: 1 } };
    }
    if (pos.offset > 0)
      return { ch: pos.node.data[pos.offset - 1], pos: { node: pos.node, offset: pos.offset - 1 } };
    const w = textWalker(pos.node);
    let prev = w.previousNode();
    while (prev && prev.length === 0)
      prev = w.previousNode();
    if (!prev)
      return null;
    if (separated(prev, pos.node))
      return { ch: ' ', pos: { node: prev, offset: prev.length } };
    return { ch: prev.data[prev.length - 1], pos: { node: prev, offset: prev.length - 1 } };
  }

  const WORD_CHAR = /[\p{L}\p{N}\p{M}_'\u2019]/u;
  const SPACE_CHAR = /[\s\u00a0]/;

  function kindOf(ch) {
    if (SPACE_CHAR.test(ch))
      return 'space';
    return WORD_CHAR.test(ch) ? 'word' : 'mark';
  }

  // Skips characters of one kind; returns the position after the run.
  function skip(pos, forward, kind) {
    for (;;) {
      const s = step(pos, forward);
      if (!s || kindOf(s.ch) !== kind)
        return pos;
      pos = s.pos;
    }
  }

  // One word forward: the word (or one mark) and the blanks after it.
  // Backward: the blanks before, then the word (or one mark).
  function moveWord(pos, forward) {
    if (forward) {
      const s = step(pos, true);
      if (!s)
        return null;
      const kind = kindOf(s.ch);
      if (kind === 'word')
        pos = skip(pos, true, 'word');
      else if (kind === 'mark')
        pos = s.pos;
      return skip(pos, true, 'space');
    }
    const start = pos;
    pos = skip(pos, false, 'space');
    const s = step(pos, false);
    if (!s)
      return pos === start ? null : pos;
    return kindOf(s.ch) === 'word' ? skip(pos, false, 'word') : s.pos;
  }

  function movePosition(pos, unit, count) {
    let moved = 0;
    const forward = count > 0;
    for (let i = 0; i < Math.abs(count); ++i) {
      let next;
      if (unit === 'word') {
        next = moveWord(pos, forward);
      } else {
        const s = step(pos, forward);
        next = s ? s.pos : null;
      }
      if (!next)
        break;
      pos = next;
      moved += forward ? 1 : -1;
    }
    return { pos: pos, moved: moved };
  }

  function moveBoundary(r, which, unit, count) {
    unit = String(unit).toLowerCase();
    if (unit !== 'character' && unit !== 'word')
      throw new Error('unknown unit ' + unit);
    const start = which === 'start';
    const pos = start ? positionAt(r.startContainer, r.startOffset)
                      : positionAt(r.endContainer, r.endOffset);
    if (!pos)
      return 0;
    const result = movePosition(pos, unit, count);
    if (start) {
      if (r.comparePoint(result.pos.node, result.pos.offset) > 0)
        r.setEnd(result.pos.node, result.pos.offset);
      r.setStart(result.pos.node, result.pos.offset);
    } else {
      if (r.comparePoint(result.pos.node, result.pos.offset) < 0)
        r.setStart(result.pos.node, result.pos.offset);
      r.setEnd(result.pos.node, result.pos.offset);
    }
    return result.moved;
  }

  // ---- the spelling check's walk ----

  // Collapses the range to its start, moved back to the beginning of the
  // word it lies in.
  function toWordStart(r) {
    r.collapse(true);
    let pos = positionAt(r.startContainer, r.startOffset);
    if (!pos)
      return;
    const before = step(pos, false);
    if (!before || kindOf(before.ch) !== 'word')
      return;
    pos = skip(pos, false, 'word');
    r.setStart(pos.node, pos.offset);
    r.collapse(true);
  }

  const NO_PROSE_TAGS = new Set(['CODE', 'PRE', 'TEXTAREA', 'XMP', 'LISTING']);

  function inNoProse(node) {
    for (let p = node; p && p !== document.body; p = p.parentNode) {
      if (NO_PROSE_TAGS.has(p.nodeName))
        return true;
    }
    return false;
  }

  // The characters next to a position up to the first blank (at most 256).
  function textBeside(pos, forward) {
    let text = '';
    for (let i = 0; pos && i < 256; ++i) {
      const s = step(pos, forward);
      if (!s || kindOf(s.ch) === 'space')
        break;
      text = forward ? text + s.ch : s.ch + text;
      pos = s.pos;
    }
    return text;
  }

  // Moves the range on to the next word (or mark), the blanks after it left
  // outside; the first step of a walk takes the word at the range's start.
  // Returns [units the end moved, the text now in the range, whether it lies
  // in code or preformatted text, the characters before and after it up to
  // the blanks around].
  function nextWord(r, first) {
    if (!first)
      moveBoundary(r, 'start', 'word', 1);
    const moved = moveBoundary(r, 'end', 'word', 1);
    const start = positionAt(r.startContainer, r.startOffset);
    let end = positionAt(r.endContainer, r.endOffset);
    while (end && start) {
      const s = step(end, false);
      if (!s || kindOf(s.ch) !== 'space' || r.comparePoint(s.pos.node, s.pos.offset) < 0)
        break;
      end = s.pos;
    }
    if (end && r.comparePoint(end.node, end.offset) >= 0)
      r.setEnd(end.node, end.offset);
    // The word's first character tells where it stands: the range may start
    // at the end of the text before it.
    const firstChar = start ? step(start, true) : null;
    return [moved, r.toString(), inNoProse(firstChar ? firstChar.pos.node : r.startContainer),
            textBeside(start, false), textBeside(end, true)];
  }

  // ---- bookmarks: child-index paths from the body, stable for equal pages ----

  function pathOf(node, offset) {
    const steps = [];
    for (let n = node; n && n !== document.body; n = n.parentNode) {
      if (!n.parentNode)
        return null;
      steps.unshift(Array.prototype.indexOf.call(n.parentNode.childNodes, n));
    }
    return steps.join('/') + ':' + offset;
  }

  function nodeAt(path) {
    const colon = path.lastIndexOf(':');
    if (colon < 0)
      return null;
    let node = document.body;
    const steps = path.slice(0, colon);
    if (steps.length) {
      for (const s of steps.split('/')) {
        const i = Number(s);
        if (!Number.isInteger(i) || !node.childNodes[i])
          return null;
        node = node.childNodes[i];
      }
    }
    const offset = Number(path.slice(colon + 1));
    const limit = node.nodeType === 1 ? node.childNodes.length : (node.length || 0);
    if (!Number.isInteger(offset) || offset < 0 || offset > limit)
      return null;
    return { node: node, offset: offset };
  }

  function bookmarkOf(r) {
    const a = pathOf(r.startContainer, r.startOffset);
    const b = pathOf(r.endContainer, r.endOffset);
    return a && b ? 'R1|' + a + '|' + b : '';
  }

  function moveToBookmark(r, bookmark) {
    const parts = String(bookmark).split('|');
    if (parts.length !== 3 || parts[0] !== 'R1')
      return false;
    const a = nodeAt(parts[1]);
    const b = nodeAt(parts[2]);
    if (!a || !b)
      return false;
    try {
      r.setStart(a.node, a.offset);
      r.setEnd(b.node, b.offset);
    } catch (e) {
      return false;
    }
    return true;
  }
