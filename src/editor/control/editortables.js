// A part of editorpage.js, put into its function where it says "@parts":
// it shares that script's state and helpers.

  // ---- tables: rows and columns at the caret's cell ----

  function cellOf(node) {
    for (let n = node; n && n !== document.body; n = n.parentNode) {
      if (n.nodeType === 1 && (n.tagName === 'TD' || n.tagName === 'TH'))
        return n;
    }
    return null;
  }

  // The cells where the selection starts and ends, inside one table.
  function selectedCells() {
    const r = selectionRange();
    const first = cellOf(r.startContainer);
    const last = cellOf(r.endContainer) || first;
    if (!first || !last)
      return null;
    const table = first.closest('table');
    if (!table || last.closest('table') !== table)
      return { first: first, last: first, table: table };
    return { first: first, last: last, table: table };
  }

  // A new empty cell spanning as many columns as the one it copies.
  function blankCell(row, index, like) {
    const cell = row.insertCell(Math.min(index, row.cells.length));
    cell.innerHTML = '&nbsp;';
    if (like && like.colSpan > 1)
      cell.colSpan = like.colSpan;
    return cell;
  }

  // Rows are inserted above the caret's row and columns to its left, each
  // row with as many cells as the caret's row has.
  function tableCommand(op) {
    const cells = selectedCells();
    if (!cells || !cells.table)
      return false;
    const table = cells.table;
    const firstRow = cells.first.parentElement;
    const lastRow = cells.last.parentElement;
    const fromRow = Math.min(firstRow.rowIndex, lastRow.rowIndex);
    const toRow = Math.max(firstRow.rowIndex, lastRow.rowIndex);
    const fromCol = Math.min(cells.first.cellIndex, cells.last.cellIndex);
    const toCol = Math.max(cells.first.cellIndex, cells.last.cellIndex);
    if (op === 'insertRow') {
      const row = table.insertRow(firstRow.rowIndex);
      for (let i = 0; i < firstRow.cells.length; ++i)
        blankCell(row, i, firstRow.cells[i]);
    } else if (op === 'insertColumn') {
      for (const row of Array.from(table.rows))
        blankCell(row, fromCol);
    } else if (op === 'deleteRows') {
      for (let i = toRow; i >= fromRow; --i)
        table.deleteRow(i);
      if (!table.rows.length)
        table.remove();
    } else if (op === 'deleteColumns') {
      for (const row of Array.from(table.rows)) {
        for (let i = Math.min(toCol, row.cells.length - 1); i >= fromCol; --i)
          row.deleteCell(i);
        if (!row.cells.length)
          row.remove();
      }
      if (!table.rows.length)
        table.remove();
    } else {
      return false;
    }
    if (!document.body.contains(document.getSelection().anchorNode))
      document.getSelection().collapse(document.body, 0);
    takeMutations(observer.takeRecords());
    return true;
  }
