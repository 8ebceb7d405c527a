// Linked from every page of a Web Help site. A page opened on its own gets a
// viewport; a page that names no language reads in the help's language; in
// the reader's dark mode a light page is shown dark (its pictures as they
// are), while a page the author made dark keeps its own look; on a narrow
// screen a table that would push the page sideways breaks its words anywhere.
(function () {
  var root = document.documentElement;
  function has(name) { return (" " + root.className + " ").indexOf(" " + name + " ") >= 0; }
  function mark(name, on) {
    if (on === has(name)) return;
    root.className = on ? (root.className ? root.className + " " : "") + name
      : (" " + root.className + " ").replace(" " + name + " ", " ").replace(/^ +| +$/g, "");
  }

  // The colour the page is read on: the first one body or html paints, or
  // the browser's white. A picture behind the page is the author's design.
  function lightPage() {
    var layers = [document.body, root];
    for (var i = 0; i < layers.length; i++) {
      if (!layers[i]) continue;
      var style = window.getComputedStyle(layers[i]);
      if (style.backgroundImage && style.backgroundImage !== "none") return false;
      var rgba = /rgba?\(([\d.]+),\s*([\d.]+),\s*([\d.]+)(?:,\s*([\d.]+))?\)/.exec(style.backgroundColor);
      if (!rgba || rgba[4] === "0") continue;
      return 0.2126 * rgba[1] + 0.7152 * rgba[2] + 0.0722 * rgba[3] > 128;
    }
    return true;
  }
  var dark = window.matchMedia ? window.matchMedia("(prefers-color-scheme: dark)") : null;
  function followScheme() { mark("orivel-dark", !!dark && dark.matches && lightPage()); }

  // A table may reach into the page's margin, but not past the screen.
  function fitTables() {
    var tables = document.getElementsByTagName("table");
    var width = root.clientWidth;
    for (var i = 0; i < tables.length; i++) {
      var table = tables[i];
      table.className = table.className.replace(/(^| )orivel-fit(?= |$)/g, "");
      if (table.getBoundingClientRect().right > width + 1) table.className += " orivel-fit";
    }
  }

  // A page opened on its own (one outside the contents, say) is laid out for
  // the phone's width too; inside the site's frames the site's page decides.
  if (window.top === window && document.head && !document.querySelector('meta[name="viewport"]')) {
    var viewport = document.createElement("meta");
    viewport.name = "viewport";
    viewport.content = "width=device-width, initial-scale=1";
    document.head.appendChild(viewport);
  }

  var language = "($HELPLANGUAGE$)";
  if (!root.getAttribute("lang") && /^[a-z]{2,3}(-[a-z0-9]+)*$/i.test(language)) root.setAttribute("lang", language);
  followScheme();
  if (dark && dark.addEventListener) dark.addEventListener("change", followScheme, false);
  window.addEventListener("load", fitTables, false);
  window.addEventListener("resize", fitTables, false);
  if (document.readyState !== "loading") fitTables();
  else document.addEventListener("DOMContentLoaded", fitTables, false);
})();
