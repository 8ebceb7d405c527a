#!/usr/bin/env python3
"""Writes assets/webhelp/languages.js: the interface texts of the Web Help
site in every offered language. Non-ASCII letters are written as \\u escapes
so that the file reads the same whatever encoding a tool assumes."""

import json
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "webhelp", "languages.js")

KEYS = ["contents", "index", "search", "favorites", "showAll", "hideAll", "previous", "next",
        "print", "searchHint", "searchButton", "noResults", "found", "indexHint", "display",
        "chooseTopic", "addFavorite", "remove", "noFavorites", "noStorage", "searching"]

TEXTS = {
    "en": ["Contents", "Index", "Search", "Favorites", "Show all", "Hide all", "Previous", "Next",
           "Print", "Search the help", "Search", "No topics found.", "{0} topics found",
           "Type a keyword", "Display", "Choose a topic:", "Add the current topic", "Remove",
           "No favorites yet.", "Favorites cannot be kept in this browser.", "Searching..."],
    "nl": ["Inhoud", "Index", "Zoeken", "Favorieten", "Alles uitvouwen", "Alles samenvouwen",
           "Vorige", "Volgende", "Afdrukken", "Zoeken in de help", "Zoeken",
           "Geen onderwerpen gevonden.", "{0} onderwerpen gevonden", "Typ een trefwoord", "Weergeven",
           "Kies een onderwerp:", "Huidig onderwerp toevoegen", "Verwijderen", "Nog geen favorieten.",
           "Favorieten kunnen in deze browser niet worden bewaard.", "Zoeken..."],
    "fr": ["Sommaire", "Index", "Rechercher", "Favoris", "Tout d\u00e9velopper", "Tout r\u00e9duire",
           "Pr\u00e9c\u00e9dent", "Suivant", "Imprimer", "Rechercher dans l'aide", "Rechercher",
           "Aucune rubrique trouv\u00e9e.", "{0} rubriques trouv\u00e9es", "Tapez un mot-cl\u00e9",
           "Afficher", "Choisissez une rubrique :", "Ajouter la rubrique actuelle", "Supprimer",
           "Aucun favori.", "Ce navigateur ne peut pas conserver les favoris.", "Recherche..."],
    "de": ["Inhalt", "Index", "Suche", "Favoriten", "Alle erweitern", "Alle reduzieren", "Zur\u00fcck",
           "Weiter", "Drucken", "Hilfe durchsuchen", "Suchen", "Keine Themen gefunden.",
           "{0} Themen gefunden", "Stichwort eingeben", "Anzeigen", "Thema w\u00e4hlen:",
           "Aktuelles Thema hinzuf\u00fcgen", "Entfernen", "Noch keine Favoriten.",
           "Dieser Browser kann keine Favoriten speichern.", "Suche..."],
    "it": ["Sommario", "Indice", "Cerca", "Preferiti", "Espandi tutto", "Comprimi tutto",
           "Precedente", "Successivo", "Stampa", "Cerca nella guida", "Cerca",
           "Nessun argomento trovato.", "{0} argomenti trovati", "Digitare una parola chiave",
           "Visualizza", "Scegliere un argomento:", "Aggiungi l'argomento corrente", "Rimuovi",
           "Nessun preferito.", "Questo browser non pu\u00f2 conservare i preferiti.", "Ricerca..."],
    "se": ["Contenido", "\u00cdndice", "Buscar", "Favoritos", "Expandir todo", "Contraer todo",
           "Anterior", "Siguiente", "Imprimir", "Buscar en la ayuda", "Buscar",
           "No se encontraron temas.", "{0} temas encontrados", "Escriba una palabra clave",
           "Mostrar", "Elija un tema:", "A\u00f1adir el tema actual", "Quitar",
           "A\u00fan no hay favoritos.", "Este navegador no puede guardar favoritos.", "Buscando..."],
    "pt": ["Conte\u00fado", "\u00cdndice", "Pesquisar", "Favoritos", "Expandir tudo", "Recolher tudo",
           "Anterior", "Seguinte", "Imprimir", "Pesquisar na ajuda", "Pesquisar",
           "Nenhum t\u00f3pico encontrado.", "{0} t\u00f3picos encontrados",
           "Digite uma palavra-chave", "Mostrar", "Escolha um t\u00f3pico:",
           "Adicionar o t\u00f3pico atual", "Remover", "Ainda n\u00e3o h\u00e1 favoritos.",
           "Este navegador n\u00e3o pode guardar favoritos.", "A pesquisar..."],
    "ja": ["\u76ee\u6b21", "\u7d22\u5f15", "\u691c\u7d22", "\u304a\u6c17\u306b\u5165\u308a",
           "\u3059\u3079\u3066\u5c55\u958b", "\u3059\u3079\u3066\u6298\u308a\u305f\u305f\u3080",
           "\u524d\u3078", "\u6b21\u3078", "\u5370\u5237", "\u30d8\u30eb\u30d7\u3092\u691c\u7d22",
           "\u691c\u7d22", "\u30c8\u30d4\u30c3\u30af\u304c\u898b\u3064\u304b\u308a\u307e\u305b\u3093\u3002",
           "{0} \u4ef6\u306e\u30c8\u30d4\u30c3\u30af",
           "\u30ad\u30fc\u30ef\u30fc\u30c9\u3092\u5165\u529b", "\u8868\u793a",
           "\u30c8\u30d4\u30c3\u30af\u3092\u9078\u629e:", "\u73fe\u5728\u306e\u30c8\u30d4\u30c3\u30af\u3092\u8ffd\u52a0",
           "\u524a\u9664", "\u304a\u6c17\u306b\u5165\u308a\u306f\u3042\u308a\u307e\u305b\u3093\u3002",
           "\u3053\u306e\u30d6\u30e9\u30a6\u30b6\u30fc\u3067\u306f\u304a\u6c17\u306b\u5165\u308a\u3092\u4fdd\u5b58\u3067\u304d\u307e\u305b\u3093\u3002",
           "\u691c\u7d22\u4e2d..."],
    "ko": ["\ubaa9\ucc28", "\uc0c9\uc778", "\uac80\uc0c9", "\uc990\uaca8\ucc3e\uae30",
           "\ubaa8\ub450 \ud3bc\uce58\uae30", "\ubaa8\ub450 \uc811\uae30", "\uc774\uc804", "\ub2e4\uc74c",
           "\uc778\uc1c4", "\ub3c4\uc6c0\ub9d0 \uac80\uc0c9", "\uac80\uc0c9",
           "\ud56d\ubaa9\uc744 \ucc3e\uc9c0 \ubabb\ud588\uc2b5\ub2c8\ub2e4.", "{0}\uac1c \ud56d\ubaa9",
           "\ud0a4\uc6cc\ub4dc \uc785\ub825", "\ud45c\uc2dc", "\ud56d\ubaa9 \uc120\ud0dd:",
           "\ud604\uc7ac \ud56d\ubaa9 \ucd94\uac00", "\uc81c\uac70",
           "\uc990\uaca8\ucc3e\uae30\uac00 \uc5c6\uc2b5\ub2c8\ub2e4.",
           "\uc774 \ube0c\ub77c\uc6b0\uc800\ub294 \uc990\uaca8\ucc3e\uae30\ub97c \uc800\uc7a5\ud560 \uc218 \uc5c6\uc2b5\ub2c8\ub2e4.",
           "\uac80\uc0c9 \uc911..."],
    "zh": ["\u76ee\u9304", "\u7d22\u5f15", "\u641c\u5c0b", "\u6211\u7684\u6700\u611b",
           "\u5168\u90e8\u5c55\u958b", "\u5168\u90e8\u6536\u5408", "\u4e0a\u4e00\u9801", "\u4e0b\u4e00\u9801",
           "\u5217\u5370", "\u641c\u5c0b\u8aaa\u660e", "\u641c\u5c0b", "\u627e\u4e0d\u5230\u4e3b\u984c\u3002",
           "\u627e\u5230 {0} \u500b\u4e3b\u984c", "\u8f38\u5165\u95dc\u9375\u5b57", "\u986f\u793a",
           "\u9078\u64c7\u4e3b\u984c\uff1a", "\u52a0\u5165\u76ee\u524d\u7684\u4e3b\u984c", "\u79fb\u9664",
           "\u5c1a\u7121\u6700\u611b\u3002", "\u6b64\u700f\u89bd\u5668\u7121\u6cd5\u4fdd\u5b58\u6700\u611b\u3002",
           "\u641c\u5c0b\u4e2d..."],
    "cn": ["\u76ee\u5f55", "\u7d22\u5f15", "\u641c\u7d22", "\u6536\u85cf\u5939",
           "\u5168\u90e8\u5c55\u5f00", "\u5168\u90e8\u6298\u53e0", "\u4e0a\u4e00\u9875", "\u4e0b\u4e00\u9875",
           "\u6253\u5370", "\u641c\u7d22\u5e2e\u52a9", "\u641c\u7d22", "\u672a\u627e\u5230\u4e3b\u9898\u3002",
           "\u627e\u5230 {0} \u4e2a\u4e3b\u9898", "\u8f93\u5165\u5173\u952e\u5b57", "\u663e\u793a",
           "\u9009\u62e9\u4e3b\u9898\uff1a", "\u6dfb\u52a0\u5f53\u524d\u4e3b\u9898", "\u5220\u9664",
           "\u6536\u85cf\u5939\u662f\u7a7a\u7684\u3002", "\u6b64\u6d4f\u89c8\u5668\u65e0\u6cd5\u4fdd\u5b58\u6536\u85cf\u3002",
           "\u6b63\u5728\u641c\u7d22..."],
}

SCRIPT = r"""
// The build puts the chosen language above (lang="de"; and so on); without one
// the browser's own language decides.
var helpLanguage = (function () {
  if (typeof lang === "string" && helpTexts[lang]) return lang;
  var nav = (navigator.languages && navigator.languages[0]) || navigator.language || navigator.userLanguage || "en";
  nav = String(nav).toLowerCase();
  if (/^zh-(tw|hk|mo|hant)/.test(nav)) return "zh";
  if (/^zh/.test(nav)) return "cn";
  if (/^es/.test(nav)) return "se";
  var code = nav.substring(0, 2);
  return helpTexts[code] && code !== "se" && code !== "cn" && code !== "zh" ? code : "en";
})();

function helpText(key) {
  var table = helpTexts[helpLanguage] || helpTexts.en;
  return table[key] || helpTexts.en[key] || key;
}

// Elements name their text with data-text, data-title or data-placeholder.
function applyHelpTexts(doc) {
  var all = doc.getElementsByTagName("*");
  for (var i = 0; i < all.length; i++) {
    var el = all[i], key;
    if ((key = el.getAttribute("data-text"))) el.textContent = helpText(key);
    if ((key = el.getAttribute("data-title"))) el.setAttribute("title", helpText(key));
    if ((key = el.getAttribute("data-placeholder"))) el.setAttribute("placeholder", helpText(key));
  }
  if (doc.documentElement) doc.documentElement.setAttribute("lang", helpLanguage === "se" ? "es" : helpLanguage === "cn" ? "zh-Hans" : helpLanguage === "zh" ? "zh-Hant" : helpLanguage);
}
"""


def main():
    lines = ["($SETLANGUAGE$)", "var helpTexts = {"]
    codes = list(TEXTS)
    for n, code in enumerate(codes):
        values = TEXTS[code]
        assert len(values) == len(KEYS), code
        pairs = ", ".join("%s: %s" % (k, json.dumps(v, ensure_ascii=True)) for k, v in zip(KEYS, values))
        lines.append("  %s: { %s }%s" % (code, pairs, "," if n < len(codes) - 1 else ""))
    lines.append("};")
    with open(OUT, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n" + SCRIPT.lstrip("\n"))


if __name__ == "__main__":
    main()
