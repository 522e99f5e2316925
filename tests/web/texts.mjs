// What the game shows and says, as every browser that plays it expects it.

// What a new game shows in the fields the plays change.
export const FIRST_TEXTS = {
    TextField1: 'ギルディス', isyutohp: '30', bosshp: '0', TextField2: 'カモミール', garahadhp: '10',
    TextField8: 'ソニ子',
};
export const CANDY_WORKS = 'は飴を使った！ソニ子が寝返って勇者を解放してしまった！';
export const SNAPS = 'ギルディス「やってられるかー！」ギルディスは切れて世界をぶち壊した！';
export const persuasionFails = (minion) => `ギルディス「${minion}の説得失敗か！」`;
export const persuasionAsked = (minion) => `${minion}「うにょーん？」`;
