// The responsive page: shows the contents pane (frame "nav": toolbar and tree,
// index, search, favorites) and the topic (frame "content"), keeps the shown
// topic in the address as "#/folder/page.htm", and lays both out for the
// window's width. Pages opened from disk cannot reach into each other, so the
// topic reports itself by message; the browser's own history of the topic
// frame is what back and forward step through.
(function () {
  var body = document.body;
  var navFrame = document.getElementById("navframe");
  var contentFrame = document.getElementById("contentframe");
  var sidebar = document.getElementById("sidebar");
  var divider = document.getElementById("divider");
  var menu = document.getElementById("menu");
  var scrim = document.getElementById("scrim");
  var defaultPage = body.getAttribute("data-default") || "";
  var storageKey = "orivel-navwidth:" + document.title;
  var shownPage = "";
  var shownNode = -1;

  if (typeof applyHelpTexts === "function") applyHelpTexts(document);
  // The header takes the project's colours and picture; the page itself stays
  // plain. Without a colour or picture of its own the header keeps a dark
  // neutral face.
  var header = document.querySelector(".header-bar");
  var color = /^#[0-9a-f]{6}$/i;
  if (color.test(body.getAttribute("bgcolor") || "")) header.style.backgroundColor = body.getAttribute("bgcolor");
  else if (!body.getAttribute("background")) body.className += " plain";
  if (color.test(body.getAttribute("text") || "")) header.style.color = body.getAttribute("text");
  else body.className += " default-text";
  if (body.getAttribute("background")) header.style.backgroundImage = "url(" + JSON.stringify(body.getAttribute("background")) + ")";
  body.removeAttribute("bgcolor");
  body.removeAttribute("text");
  body.removeAttribute("background");

  // ------------------------------------------------------------ addresses

  // Only pages of the site are shown: no scheme, no parent folders, no absolute paths.
  function sitePage(page) {
    if (!page || /^[a-z][a-z0-9+.\-]*:/i.test(page) || /(^|\/)\.\.(\/|$)/.test(page) || /^[\/\\]/.test(page)) return "";
    return page;
  }
  function decoded(text) {
    try { return decodeURIComponent(text); } catch (e) { return ""; }
  }
  // The page the address asks for: "#/page" or, from a topic opened on its
  // own and from older links, "?page=".
  function requestedPage() {
    var hash = /^#\/(.+)$/.exec(window.location.hash);
    if (hash) return sitePage(decoded(hash[1]));
    var query = /[?&]page=([^&#]*)/.exec(window.location.search);
    if (query) return sitePage(decoded(query[1].replace(/\+/g, " ")));
    return "";
  }
  function addressOf(page) {
    return encodeURI(page).replace(/#/g, "%23").replace(/\?/g, "%3F");
  }
  // The address bar follows the topic without a history entry of its own:
  // the topic frame's navigation already made one.
  function showAddress(page) {
    if (!page) return;
    var wanted = "#/" + addressOf(page);
    if (window.location.hash === wanted && !window.location.search) return;
    var target = window.location.pathname.replace(/^.*\//, "") + wanted;
    try { window.history.replaceState(null, "", target); } catch (e) {
      try { window.history.replaceState(null, "", wanted); } catch (x) { }
    }
  }
  function open(page, replace) {
    page = sitePage(page) || sitePage(defaultPage);
    shownPage = page;
    // A page's own anchor stays an anchor of the topic frame.
    var src = "topics/" + encodeURI(page);
    if (replace) {
      try { contentFrame.contentWindow.location.replace(src); return; } catch (e) { }
    }
    contentFrame.setAttribute("src", src);
  }

  // The topic frame's page, relative to topics/, when the browser lets this
  // page see it (served from a web server); from disk the topic says itself.
  function framePage() {
    try {
      var path = decoded(contentFrame.contentWindow.location.pathname);
      var at = path.lastIndexOf("/topics/");
      return at >= 0 ? path.substring(at + 8) : "";
    } catch (e) { return ""; }
  }
  function topicShown(page) {
    if (page) { shownPage = page; showAddress(page); }
  }
  // A topic chosen from the pane closes it on a phone. Only the frame's load
  // does: the topic's own message may come later, after the reader opened
  // the pane again.
  contentFrame.addEventListener("load", function () {
    topicShown(framePage());
    closePane();
  }, false);

  window.addEventListener("hashchange", function () {
    var page = requestedPage();
    if (page && page !== shownPage) open(page, false);
  }, false);

  // ------------------------------------------------------------ messages

  function treeWindow() {
    try { return navFrame.contentWindow.frames[1]; } catch (e) { return null; }
  }
  window.addEventListener("message", function (e) {
    var d = e.data;
    if (!d || typeof d.orivel !== "string") return;
    if (d.orivel === "select" && e.source === contentFrame.contentWindow) {
      window.contentLoaded = true;
      shownNode = +d.n;
      var tree = treeWindow();
      if (tree && shownNode >= 0) tree.postMessage({ orivel: "select", n: shownNode }, "*");
      if (typeof d.page === "string") topicShown(sitePage(decoded(d.page)));
    } else if (d.orivel === "treeready" && shownNode >= 0 && e.source === treeWindow()) {
      // The tree was still loading when the topic reported itself.
      e.source.postMessage({ orivel: "select", n: shownNode }, "*");
    } else if (d.orivel === "print" && e.source !== contentFrame.contentWindow) {
      // The toolbar cannot reach the topic frame when the site is opened from
      // disk; the topic prints itself when asked (the print style of this
      // page leaves the topic alone on the paper if the browser's own print
      // is used instead).
      contentFrame.contentWindow.postMessage({ orivel: "print" }, "*");
    }
  }, false);
  // Topic pages served from a web server call the tree directly through these.
  window.contentLoaded = false;

  // ------------------------------------------------------------ the pane

  var narrow = window.matchMedia ? window.matchMedia("(max-width: 799px)") : { matches: false };
  function paneOpen() { return /(^| )nav-open( |$)/.test(body.className); }
  function setPane(open) {
    if (open === paneOpen()) return;
    body.className = open ? body.className + " nav-open" : body.className.replace(/(^| )nav-open(?= |$)/g, "");
    menu.setAttribute("aria-expanded", open ? "true" : "false");
    // The topic under the pane is out of reach while the pane is open.
    document.getElementById("main").inert = open;
    if (open) {
      try { navFrame.focus(); } catch (e) { }
    } else if (narrow.matches && sidebar.contains(document.activeElement)) {
      menu.focus();
    }
  }
  function closePane() { if (narrow.matches) setPane(false); }
  // Grown wide, the window shows the pane beside the topic again.
  if (narrow.addEventListener) narrow.addEventListener("change", function () { if (!narrow.matches) setPane(false); }, false);
  menu.addEventListener("click", function () { setPane(!paneOpen()); }, false);
  scrim.addEventListener("click", function () { setPane(false); }, false);
  document.addEventListener("keydown", function (e) {
    if ((e.key === "Escape" || e.keyCode === 27) && paneOpen()) setPane(false);
  }, false);
  // Results of the header's search show in the pane.
  document.getElementById("quicksearch").addEventListener("submit", function () {
    if (narrow.matches) setPane(true);
  }, false);

  // ------------------------------------------------------------ the divider

  function clampWidth(width) {
    var most = Math.max(200, Math.round(window.innerWidth * 0.7));
    return Math.max(160, Math.min(most, Math.round(width)));
  }
  function setWidth(width, keep) {
    width = clampWidth(width);
    sidebar.style.width = width + "px";
    divider.setAttribute("aria-valuenow", String(width));
    if (keep) {
      try { window.localStorage.setItem(storageKey, String(width)); } catch (e) { }
    }
  }
  var startWidth = parseInt(body.getAttribute("data-nav-width"), 10) || 270;
  try {
    var kept = parseInt(window.localStorage.getItem(storageKey), 10);
    if (kept > 0) startWidth = kept;
  } catch (e) { }
  divider.setAttribute("aria-valuemin", "160");
  divider.setAttribute("aria-valuemax", String(clampWidth(100000)));
  setWidth(startWidth, false);

  divider.addEventListener("pointerdown", function (e) {
    e.preventDefault();
    var from = e.clientX, width = sidebar.getBoundingClientRect().width;
    try { divider.setPointerCapture(e.pointerId); } catch (x) { }
    body.className += " dragging";
    function move(ev) { setWidth(width + ev.clientX - from, false); }
    function up(ev) {
      divider.removeEventListener("pointermove", move, false);
      divider.removeEventListener("pointerup", up, false);
      divider.removeEventListener("pointercancel", up, false);
      body.className = body.className.replace(/(^| )dragging(?= |$)/g, "");
      setWidth(width + ev.clientX - from, true);
    }
    divider.addEventListener("pointermove", move, false);
    divider.addEventListener("pointerup", up, false);
    divider.addEventListener("pointercancel", up, false);
  }, false);
  divider.addEventListener("keydown", function (e) {
    var step = e.shiftKey ? 64 : 16, width = sidebar.getBoundingClientRect().width;
    if (e.key === "ArrowLeft") setWidth(width - step, true);
    else if (e.key === "ArrowRight") setWidth(width + step, true);
    else return;
    e.preventDefault();
  }, false);

  // ------------------------------------------------------------ start

  open(requestedPage(), false);
  showAddress(shownPage);
})();
