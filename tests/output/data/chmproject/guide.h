#define IDH_ID5 5
#define IDH_ID7 7
